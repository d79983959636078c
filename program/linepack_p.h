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
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

class Command;
class JobPosition;

namespace LinePack {

// Writers: at most 10 bytes a number (the caller makes room).
inline void putVarint(unsigned char *&w, unsigned long long v)
{
    while (v >= 0x80) {
        *w++ = static_cast<unsigned char>(v | 0x80);
        v >>= 7;
    }
    *w++ = static_cast<unsigned char>(v);
}

inline unsigned long long getVarint(const unsigned char *&p)
{
    unsigned long long v = 0;
    int shift = 0;
    while (*p & 0x80) {
        v |= (unsigned long long)(*p++ & 0x7f) << shift;
        shift += 7;
    }
    v |= (unsigned long long)(*p++) << shift;
    return v;
}

inline unsigned long long zigzag(long long v) { return (static_cast<unsigned long long>(v) << 1) ^ static_cast<unsigned long long>(v >> 63); }
inline long long unzigzag(unsigned long long v) { return static_cast<long long>(v >> 1) ^ -static_cast<long long>(v & 1); }

// A real that is a small whole number (not -0) as a variable-length number
// shifted left by one (first byte even); any other as 0x01 and its 8 bytes.
inline void putReal(unsigned char *&w, double v)
{
    if (v >= -1e15 && v <= 1e15) {
        const long long whole = static_cast<long long>(v);
        if (static_cast<double>(whole) == v && !(v == 0 && std::signbit(v))) {
            putVarint(w, zigzag(whole) << 1);
            return;
        }
    }
    *w++ = 1;
    std::memcpy(w, &v, sizeof v);
    w += sizeof v;
}

inline double getReal(const unsigned char *&p)
{
    if (*p == 1) {
        double v;
        std::memcpy(&v, p + 1, sizeof v);
        p += 1 + sizeof v;
        return v;
    }
    return static_cast<double>(unzigzag(getVarint(p) >> 1));
}

inline bool sameReal(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace LinePack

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

// The walk is in the hot path of every read line: its steps are inline.

inline bool LinePacker::atKey()
{
    return nextKey == index + 1;
}

inline bool LinePacker::room(size_t numbers)
{
    if (size_t(end - w) >= numbers * 10 + 1)
        return true;
    overflow = true;
    return false;
}

inline void LinePacker::key()
{
    LinePack::putVarint(w, static_cast<unsigned long long>(index) + 1);
}

inline void LinePacker::advance()
{
    nextKey = static_cast<long long>(LinePack::getVarint(in));
}

inline void LinePacker::whole(long long &v)
{
    switch (mode) {
    case Collect: { Value d; d.whole = v; collected->push_back(d); break; }
    case Write:
        if ((size_t(index) >= defaults->size() || (*defaults)[size_t(index)].kind != 0
             || (*defaults)[size_t(index)].whole != v) && room(2)) {
            key();
            LinePack::putVarint(w, LinePack::zigzag(v));
        }
        break;
    case Read:
        if (atKey()) {
            v = LinePack::unzigzag(LinePack::getVarint(in));
            advance();
        }
        break;
    }
    ++index;
}

inline void LinePacker::real(double &v)
{
    switch (mode) {
    case Collect: { Value d; d.kind = 1; d.real = v; collected->push_back(d); break; }
    case Write:
        if ((size_t(index) >= defaults->size() || (*defaults)[size_t(index)].kind != 1
             || !LinePack::sameReal((*defaults)[size_t(index)].real, v)) && room(2)) {
            key();
            LinePack::putReal(w, v);
        }
        break;
    case Read:
        if (atKey()) {
            v = LinePack::getReal(in);
            advance();
        }
        break;
    }
    ++index;
}

inline void LinePacker::text(std::string &v)
{
    switch (mode) {
    case Collect: { Value d; d.kind = 2; d.text = v; collected->push_back(d); break; }
    case Write:
        if ((size_t(index) >= defaults->size() || (*defaults)[size_t(index)].kind != 2
             || (*defaults)[size_t(index)].text != v) && room(2)) {
            key();
            LinePack::putVarint(w, store->internText(v));
        }
        break;
    case Read:
        if (atKey()) {
            v = source->text(uint32_t(LinePack::getVarint(in)));
            advance();
        }
        break;
    }
    ++index;
}

inline bool LinePacker::pointer(bool present)
{
    bool follows = false;
    switch (mode) {
    case Collect: {
        Value d; d.kind = 3; d.whole = present; collected->push_back(d);
        collectedPointer = collectedPointer || present;
        break;
    }
    case Write:
        if (present && room(1)) {
            key();
            follows = true;
        }
        break;
    case Read:
        follows = atKey();   // the contents come next, then endPointer() reads the next key
        break;
    }
    ++index;
    return follows;
}

inline void LinePacker::point(JobPosition *&p)
{
    switch (mode) {
    case Collect: {
        Value d; d.kind = 3; d.whole = p != nullptr; collected->push_back(d);
        collectedPointer = collectedPointer || p;
        break;
    }
    case Write:
        if (p && room(2)) {
            key();
            LinePack::putVarint(w, store->internPoint(p));
        }
        break;
    case Read:
        if (atKey()) {
            p = source->point(uint32_t(LinePack::getVarint(in)));
            advance();
        }
        break;
    }
    ++index;
}

inline void LinePacker::wholeList(std::vector<int> &v)
{
    switch (mode) {
    case Collect: {
        Value d; d.kind = 3; d.whole = !v.empty(); collected->push_back(d);
        collectedPointer = collectedPointer || !v.empty();
        break;
    }
    case Write:
        if (!v.empty() && room(v.size() + 2)) {
            key();
            LinePack::putVarint(w, v.size());
            for (int x : v)
                LinePack::putVarint(w, LinePack::zigzag(x));
        }
        break;
    case Read:
        if (atKey()) {
            v.resize(size_t(LinePack::getVarint(in)));
            for (int &x : v)
                x = int(LinePack::unzigzag(LinePack::getVarint(in)));
            advance();
        }
        break;
    }
    ++index;
}

inline void LinePacker::realList(std::vector<double> &v)
{
    switch (mode) {
    case Collect: {
        Value d; d.kind = 3; d.whole = !v.empty(); collected->push_back(d);
        collectedPointer = collectedPointer || !v.empty();
        break;
    }
    case Write:
        if (!v.empty() && room(v.size() + 2)) {
            key();
            LinePack::putVarint(w, v.size());
            for (double x : v)
                LinePack::putReal(w, x);
        }
        break;
    case Read:
        if (atKey()) {
            v.resize(size_t(LinePack::getVarint(in)));
            for (double &x : v)
                x = LinePack::getReal(in);
            advance();
        }
        break;
    }
    ++index;
}

inline void LinePacker::endPointer()
{
    if (mode == Read)
        advance();
}

// Contents after a present pointer: always written, never counted.
inline void LinePacker::rawWhole(long long &v)
{
    if (mode == Write && room(1))
        LinePack::putVarint(w, LinePack::zigzag(v));
    else if (mode == Read)
        v = LinePack::unzigzag(LinePack::getVarint(in));
}

inline void LinePacker::rawReal(double &v)
{
    if (mode == Write && room(1))
        LinePack::putReal(w, v);
    else if (mode == Read)
        v = LinePack::getReal(in);
}

inline void LinePacker::rawText(std::string &v)
{
    if (mode == Write && room(1))
        LinePack::putVarint(w, v.empty() ? 0 : store->internText(v));
    else if (mode == Read)
        v = source->text(uint32_t(LinePack::getVarint(in)));
}

