#pragma once
// The compact form of an instruction line. Not part of the layer's
// interface: CommandList uses it.
//
// A line is one small block of bytes in the list's arena: its type code, then
// only the members that differ from a new instruction of that type, each as
// its position in the member walk (Command::packAll) and its value. Whole
// numbers are variable-length, other numbers their 8 bytes, texts an index
// into the list's table of distinct texts, points an index into its table of
// point records. Making the object again is exact: the same class, every
// member as it was, the same point record.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Command;
class JobPosition;

// Arena, texts and points of one list's compact lines.
class LineStore
{
public:
    LineStore();
    ~LineStore();
    LineStore(const LineStore &) = delete;
    LineStore &operator=(const LineStore &) = delete;

    // The block of a line, or false when its class cannot be held compactly
    // (a class the factory does not make for its type code).
    bool pack(const Command &command, uint32_t *ref);
    // A new object of the line, every member as packed.
    Command *unpack(uint32_t ref) const;

    uint32_t internText(const std::string &text);
    const std::string &text(uint32_t id) const { return m_texts[id]; }
    uint32_t internPoint(JobPosition *point);
    JobPosition *point(uint32_t id) const { return m_points[id]; }

    // Bytes held by the arena (for the benchmarks).
    size_t arenaBytes() const { return m_chunks.size() * kChunk; }

    static constexpr size_t kChunk = size_t(1) << 18;   // 256 KiB, mapped apart by malloc

private:
    unsigned char *reserve(size_t size, uint32_t *ref);

    std::vector<std::unique_ptr<unsigned char[]>> m_chunks;
    size_t m_used = kChunk;   // in the last chunk
    unsigned char m_scratch[4096];   // a line's block while it is written
    std::vector<std::string> m_texts;
    std::vector<uint32_t> m_textSlots;    // open addressing: id + 1, 0 empty
    std::vector<JobPosition *> m_points;
    std::vector<uint32_t> m_pointSlots;
};

// The member walk's other end in FieldIO: collects a new instruction's
// members, writes the members that differ from them, or reads them back.
class LinePacker
{
public:
    struct Value
    {
        int kind = 0;         // 0 number (whole), 1 real, 2 text, 3 pointer present
        long long whole = 0;
        double real = 0;
        std::string text;
    };

    enum Mode { Collect, Write, Read };
    explicit LinePacker(Mode mode) : mode(mode) {}

    void whole(long long &v);
    void real(double &v);
    void text(std::string &v);
    // True when a pointer member's contents follow (raw...), closed by endPointer().
    bool pointer(bool present);
    void endPointer();
    void point(JobPosition *&p);
    void wholeList(std::vector<int> &v);
    void realList(std::vector<double> &v);
    // Operand and condition contents, written whole after a present pointer.
    void rawWhole(long long &v);
    void rawReal(double &v);
    void rawText(std::string &v);

    Mode mode;
    int index = 0;
    // Collect
    std::vector<Value> *collected = nullptr;
    bool collectedPointer = false;
    // Write
    const std::vector<Value> *defaults = nullptr;
    unsigned char *w = nullptr;
    unsigned char *end = nullptr;
    bool overflow = false;
    LineStore *store = nullptr;
    // Read
    const unsigned char *in = nullptr;
    const LineStore *source = nullptr;
    long long nextKey = 0;   // index + 1 of the next member in the block, 0 at its end

private:
    bool room(size_t numbers);
    bool atKey();
    void key();
    void advance();
};
