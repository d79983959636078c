#include "linepack_p.h"

#include "command.h"
#include "commands.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

namespace {

// Writers: at most 10 bytes a number (the caller makes room).
void putVarint(unsigned char *&w, unsigned long long v)
{
    while (v >= 0x80) {
        *w++ = static_cast<unsigned char>(v | 0x80);
        v >>= 7;
    }
    *w++ = static_cast<unsigned char>(v);
}

unsigned long long getVarint(const unsigned char *&p)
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

unsigned long long zigzag(long long v) { return (static_cast<unsigned long long>(v) << 1) ^ static_cast<unsigned long long>(v >> 63); }
long long unzigzag(unsigned long long v) { return static_cast<long long>(v >> 1) ^ -static_cast<long long>(v & 1); }

// A real that is a small whole number (not -0) as a variable-length number
// shifted left by one (first byte even); any other as 0x01 and its 8 bytes.
void putReal(unsigned char *&w, double v)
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

double getReal(const unsigned char *&p)
{
    if (*p == 1) {
        double v;
        std::memcpy(&v, p + 1, sizeof v);
        p += 1 + sizeof v;
        return v;
    }
    return static_cast<double>(unzigzag(getVarint(p) >> 1));
}

bool sameReal(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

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

bool LinePacker::atKey()
{
    return nextKey == index + 1;
}

bool LinePacker::room(size_t numbers)
{
    if (size_t(end - w) >= numbers * 10 + 1)
        return true;
    overflow = true;
    return false;
}

void LinePacker::key()
{
    putVarint(w, static_cast<unsigned long long>(index) + 1);
}

void LinePacker::advance()
{
    nextKey = static_cast<long long>(getVarint(in));
}

void LinePacker::whole(long long &v)
{
    switch (mode) {
    case Collect: { Value d; d.whole = v; collected->push_back(d); break; }
    case Write:
        if ((size_t(index) >= defaults->size() || (*defaults)[size_t(index)].kind != 0
             || (*defaults)[size_t(index)].whole != v) && room(2)) {
            key();
            putVarint(w, zigzag(v));
        }
        break;
    case Read:
        if (atKey()) {
            v = unzigzag(getVarint(in));
            advance();
        }
        break;
    }
    ++index;
}

void LinePacker::real(double &v)
{
    switch (mode) {
    case Collect: { Value d; d.kind = 1; d.real = v; collected->push_back(d); break; }
    case Write:
        if ((size_t(index) >= defaults->size() || (*defaults)[size_t(index)].kind != 1
             || !sameReal((*defaults)[size_t(index)].real, v)) && room(2)) {
            key();
            putReal(w, v);
        }
        break;
    case Read:
        if (atKey()) {
            v = getReal(in);
            advance();
        }
        break;
    }
    ++index;
}

void LinePacker::text(std::string &v)
{
    switch (mode) {
    case Collect: { Value d; d.kind = 2; d.text = v; collected->push_back(d); break; }
    case Write:
        if ((size_t(index) >= defaults->size() || (*defaults)[size_t(index)].kind != 2
             || (*defaults)[size_t(index)].text != v) && room(2)) {
            key();
            putVarint(w, store->internText(v));
        }
        break;
    case Read:
        if (atKey()) {
            v = source->text(uint32_t(getVarint(in)));
            advance();
        }
        break;
    }
    ++index;
}

bool LinePacker::pointer(bool present)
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

void LinePacker::point(JobPosition *&p)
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
            putVarint(w, store->internPoint(p));
        }
        break;
    case Read:
        if (atKey()) {
            p = source->point(uint32_t(getVarint(in)));
            advance();
        }
        break;
    }
    ++index;
}

void LinePacker::wholeList(std::vector<int> &v)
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
            putVarint(w, v.size());
            for (int x : v)
                putVarint(w, zigzag(x));
        }
        break;
    case Read:
        if (atKey()) {
            v.resize(size_t(getVarint(in)));
            for (int &x : v)
                x = int(unzigzag(getVarint(in)));
            advance();
        }
        break;
    }
    ++index;
}

void LinePacker::realList(std::vector<double> &v)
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
            putVarint(w, v.size());
            for (double x : v)
                putReal(w, x);
        }
        break;
    case Read:
        if (atKey()) {
            v.resize(size_t(getVarint(in)));
            for (double &x : v)
                x = getReal(in);
            advance();
        }
        break;
    }
    ++index;
}

void LinePacker::endPointer()
{
    if (mode == Read)
        advance();
}

// Contents after a present pointer: always written, never counted.
void LinePacker::rawWhole(long long &v)
{
    if (mode == Write && room(1))
        putVarint(w, zigzag(v));
    else if (mode == Read)
        v = unzigzag(getVarint(in));
}

void LinePacker::rawReal(double &v)
{
    if (mode == Write && room(1))
        putReal(w, v);
    else if (mode == Read)
        v = getReal(in);
}

void LinePacker::rawText(std::string &v)
{
    if (mode == Write && room(1))
        putVarint(w, v.empty() ? 0 : store->internText(v));
    else if (mode == Read)
        v = source->text(uint32_t(getVarint(in)));
}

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
