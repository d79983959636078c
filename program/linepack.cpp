#include "linepack_p.h"

#include "command.h"
#include "commands.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

using namespace LinePack;

namespace {

// What a new instruction of each type code holds, collected once.
struct TypeDefaults
{
    bool packable = false;
    const std::type_info *cls = nullptr;
    std::vector<LinePacker::Value> values;
};

Command *newOfType(int type)
{
    return type == DUMMY ? new DummyCommand(DUMMY) : createCommandOfType(type);
}

constexpr int kTypes = 256;

const TypeDefaults *defaultsTable()
{
    static const std::vector<TypeDefaults> table = [] {
        std::vector<TypeDefaults> t(kTypes);
        for (int type = 0; type < kTypes; ++type) {
            std::unique_ptr<Command> c(newOfType(type));
            if (!c)
                continue;
            LinePacker collect(LinePacker::Collect);
            collect.collected = &t[size_t(type)].values;
            FieldIO io(&collect);
            c->packAll(io);
            // A class whose new object already holds an operand, a point or
            // a list is kept whole: absence could not be told from default.
            t[size_t(type)].packable = !collect.collectedPointer;
            t[size_t(type)].cls = &typeid(*c);
        }
        return t;
    }();
    return table.data();
}

} // namespace

// ---------------------------------------------------------------- LinePacker

// ---------------------------------------------------------------- LineStore

LineStore::LineStore()
{
    internText(std::string());   // id 0: the empty text
}

LineStore::~LineStore() = default;

namespace {

unsigned long long textKey(const char *text, size_t size)
{
    unsigned long long h = 1469598103934665603ull;
    for (size_t k = 0; k < size; ++k) {
        h ^= static_cast<unsigned char>(text[k]);
        h *= 1099511628211ull;
    }
    return h;
}

unsigned long long pointKey(const JobPosition *p)
{
    return (reinterpret_cast<uintptr_t>(p) >> 4) * 0x9E3779B97F4A7C15ull;
}

// Slots hold id + 1 (0: empty); the table keeps at most half its slots used.
template <typename KeyOf>
void growSlots(std::vector<uint32_t> &slots, size_t used, KeyOf keyOf)
{
    if ((used + 1) * 2 <= slots.size())
        return;
    std::vector<uint32_t> bigger(std::max<size_t>(64, slots.size() * 2), 0);
    const size_t mask = bigger.size() - 1;
    for (uint32_t s : slots)
        if (s) {
            size_t at = size_t(keyOf(s - 1)) & mask;
            while (bigger[at])
                at = (at + 1) & mask;
            bigger[at] = s;
        }
    slots.swap(bigger);
}

} // namespace

uint32_t LineStore::internText(const std::string &text)
{
    growSlots(m_textSlots, m_texts.size(),
              [this](uint32_t id) { return textKey(m_texts[id].data(), m_texts[id].size()); });
    const size_t mask = m_textSlots.size() - 1;
    size_t at = size_t(textKey(text.data(), text.size())) & mask;
    while (const uint32_t s = m_textSlots[at]) {
        if (m_texts[s - 1] == text)
            return s - 1;
        at = (at + 1) & mask;
    }
    const uint32_t id = uint32_t(m_texts.size());
    m_texts.push_back(text);
    m_textSlots[at] = id + 1;
    return id;
}

uint32_t LineStore::internPoint(JobPosition *point)
{
    growSlots(m_pointSlots, m_points.size(), [this](uint32_t id) { return pointKey(m_points[id]); });
    const size_t mask = m_pointSlots.size() - 1;
    size_t at = size_t(pointKey(point)) & mask;
    while (const uint32_t s = m_pointSlots[at]) {
        if (m_points[s - 1] == point)
            return s - 1;
        at = (at + 1) & mask;
    }
    const uint32_t id = uint32_t(m_points.size());
    m_points.push_back(point);
    m_pointSlots[at] = id + 1;
    return id;
}

unsigned char *LineStore::reserve(size_t size, uint32_t *ref)
{
    if (m_used + size > kChunk) {
        m_chunks.emplace_back(new unsigned char[kChunk]);
        m_used = 0;
    }
    unsigned char *at = m_chunks.back().get() + m_used;
    *ref = uint32_t((m_chunks.size() - 1) * kChunk + m_used);
    m_used += size;
    return at;
}

bool LineStore::pack(const Command &command, uint32_t *ref)
{
    const int type = command.type;
    if (type < 0 || type >= kTypes)
        return false;
    const TypeDefaults &d = defaultsTable()[type];
    if (!d.packable || typeid(command) != *d.cls)
        return false;
    LinePacker w(LinePacker::Write);
    w.defaults = &d.values;
    w.w = m_scratch;
    w.end = m_scratch + sizeof m_scratch;
    w.store = this;
    putVarint(w.w, static_cast<unsigned long long>(type));
    FieldIO io(&w);
    const_cast<Command &>(command).packAll(io);
    // A walk that differs from the new object's (members walked by value)
    // cannot be read back against it; a line too large for one block stays
    // an object.
    if (size_t(w.index) != d.values.size() || w.overflow || w.w == w.end)
        return false;
    *w.w++ = 0;
    const size_t size = size_t(w.w - m_scratch);
    if ((m_chunks.size() + 1) * kChunk > 0xffffffffull)
        return false;
    std::memcpy(reserve(size, ref), m_scratch, size);
    return true;
}

Command *LineStore::unpack(uint32_t ref) const
{
    const unsigned char *p = m_chunks[ref / kChunk].get() + ref % kChunk;
    const int type = int(getVarint(p));
    Command *c = newOfType(type);
    LinePacker r(LinePacker::Read);
    r.in = p;
    r.source = this;
    r.nextKey = static_cast<long long>(getVarint(r.in));
    FieldIO io(&r);
    c->packAll(io);
    return c;
}
