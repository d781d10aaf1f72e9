#include "platform/gamedata/GameDataParser.h"

#include <cstring>
#include <algorithm>
#include <bit>
#include <string>

#include <fmt/format.h>

#include "platform/data/Bytes.h"
#include "platform/data/HugePages.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

size_t LineOfOffset(ByteView bytes, size_t offset) {
  size_t line = 1;
  for (size_t i = 0; i < offset && i < bytes.size(); ++i) line += bytes[i] == '\n';
  return line;
}

static_assert(std::endian::native == std::endian::little, "the word scans read the first byte lowest");

#if defined(__SSE2__)
constexpr size_t kBlock = 16;

__m128i LoadBlock(const void* at) { return _mm_loadu_si128(static_cast<const __m128i*>(at)); }
// One bit per byte of the block equal to `c`, the first byte lowest.
uint32_t BlockMatches(__m128i block, char c) {
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(c))));
}
#endif

// memmove for the few bytes of a level value, inline: everything is read before anything is
// written, so the ranges may overlap.
void MoveBytes(char* to, const char* from, size_t size) {
  if (size >= 8 && size <= 16) {
    uint64_t head, tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + size - 8, 8);
    std::memcpy(to, &head, 8);
    std::memcpy(to + size - 8, &tail, 8);
  } else if (size >= 4 && size < 8) {
    uint32_t head, tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + size - 4, 4);
    std::memcpy(to, &head, 4);
    std::memcpy(to + size - 4, &tail, 4);
  } else if (size > 0 && size < 4) {
    const char first = from[0], middle = from[size / 2], last = from[size - 1];
    to[0] = first;
    to[size / 2] = middle;
    to[size - 1] = last;
  } else if (size > 16) {
    std::memmove(to, from, size);
  }
}

// Where a line ends (its '\n', or `end`) and its first '=' (or null). Lines are short: a
// block at a time, inline, both found by one load.
struct LineEnds {
  const char* newline;
  const char* equals;
};

LineEnds FindLineEnds(const char* from, const char* end) {
  const char* equals = nullptr;
#if defined(__SSE2__)
  for (; from + kBlock <= end; from += kBlock) {
    const __m128i block = LoadBlock(from);
    const uint32_t newlines = BlockMatches(block, '\n');
    if (equals == nullptr) {
      // Only the '=' before the block's first '\n' belong to the line.
      const uint32_t ours = BlockMatches(block, '=') & (newlines == 0 ? ~0u : (newlines & -newlines) - 1);
      if (ours != 0) equals = from + std::countr_zero(ours);
    }
    if (newlines != 0) return {from + std::countr_zero(newlines), equals};
  }
#endif
  for (; from < end && *from != '\n'; ++from) {
    if (equals == nullptr && *from == '=') equals = from;
  }
  return {from, equals};
}

// Where the line from `from` ends: its '\n', or `end`.
const char* FindNewline(const char* from, const char* end) {
#if defined(__SSE2__)
  for (; from + kBlock <= end; from += kBlock) {
    if (const uint32_t newlines = BlockMatches(LoadBlock(from), '\n'); newlines != 0) {
      return from + std::countr_zero(newlines);
    }
  }
#endif
  while (from < end && *from != '\n') ++from;
  return from;
}

// One bit for each of the 64 bytes from `at` that is a '\n', the first byte lowest.
uint64_t NewlineBits(const char* at) {
  uint64_t bits = 0;
#if defined(__SSE2__)
  for (size_t k = 0; k < 4; ++k) bits |= uint64_t{BlockMatches(LoadBlock(at + k * kBlock), '\n')} << (k * kBlock);
#else
  for (size_t k = 0; k < 64; ++k) bits |= uint64_t{at[k] == '\n'} << k;
#endif
  return bits;
}

struct CharCounts {
  size_t equals = 0;
  size_t ats = 0;
};

// Counts the '=' and '@' of the plain ASCII blocks from `i` on and returns where the first
// block with a byte past 0x7F (or the tail too short for a block) starts.
size_t CountAsciiBlocks(const uint8_t* data, size_t i, size_t size, CharCounts& counts) {
#if defined(__SSE2__)
  // Each byte lane counts its matches downwards by subtracting the compare's all-ones; the
  // lanes are summed before any of them can wrap.
  constexpr size_t maxBlocksPerSum = 255;
  const __m128i zero = _mm_setzero_si128();
  while (i + kBlock <= size) {
    __m128i equals = zero;
    __m128i ats = zero;
    const size_t stop = std::min(size, i + maxBlocksPerSum * kBlock);
    bool plain = true;
    // Four blocks a step while all are plain; the block loop finds the first one that is not.
    for (; i + 4 * kBlock <= stop; i += 4 * kBlock) {
      const __m128i b0 = LoadBlock(data + i), b1 = LoadBlock(data + i + kBlock);
      const __m128i b2 = LoadBlock(data + i + 2 * kBlock), b3 = LoadBlock(data + i + 3 * kBlock);
      if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(b0, b1), _mm_or_si128(b2, b3))) != 0) break;
      const __m128i equalSign = _mm_set1_epi8('='), atSign = _mm_set1_epi8('@');
      equals = _mm_sub_epi8(equals, _mm_add_epi8(_mm_add_epi8(_mm_cmpeq_epi8(b0, equalSign), _mm_cmpeq_epi8(b1, equalSign)),
                                                 _mm_add_epi8(_mm_cmpeq_epi8(b2, equalSign), _mm_cmpeq_epi8(b3, equalSign))));
      ats = _mm_sub_epi8(ats, _mm_add_epi8(_mm_add_epi8(_mm_cmpeq_epi8(b0, atSign), _mm_cmpeq_epi8(b1, atSign)),
                                           _mm_add_epi8(_mm_cmpeq_epi8(b2, atSign), _mm_cmpeq_epi8(b3, atSign))));
    }
    for (; i + kBlock <= stop; i += kBlock) {
      const __m128i block = LoadBlock(data + i);
      if (_mm_movemask_epi8(block) != 0) {
        plain = false;
        break;
      }
      equals = _mm_sub_epi8(equals, _mm_cmpeq_epi8(block, _mm_set1_epi8('=')));
      ats = _mm_sub_epi8(ats, _mm_cmpeq_epi8(block, _mm_set1_epi8('@')));
    }
    const __m128i sums = _mm_sad_epu8(equals, zero);
    const __m128i atSums = _mm_sad_epu8(ats, zero);
    counts.equals += static_cast<size_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
    counts.ats += static_cast<size_t>(_mm_cvtsi128_si32(atSums) + _mm_extract_epi16(atSums, 4));
    if (!plain) break;
  }
#else
  // Zero bytes of a word marked in their high bit.
  auto zeroBytes = [](uint64_t word) {
    constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    return ~(((word & low7) + low7) | word | low7);
  };
  // How many bytes zeroBytes marked: each mark moved to the byte's low bit, then all eight
  // bytes summed by one multiply (a popcount would be a library call without -mpopcnt).
  auto marked = [](uint64_t marks) { return static_cast<size_t>(((marks >> 7) * 0x0101010101010101ull) >> 56); };
  constexpr uint64_t ones = 0x0101010101010101ull;
  for (; i + 8 <= size; i += 8) {
    uint64_t block;
    std::memcpy(&block, data + i, 8);
    if ((block & 0x8080808080808080ull) != 0) break;
    counts.equals += marked(zeroBytes(block ^ (ones * '=')));
    counts.ats += marked(zeroBytes(block ^ (ones * '@')));
  }
#endif
  return i;
}

// Rejects overlong forms, surrogates and code points past U+10FFFF, as a strict decoder does,
// and counts the '=' and '@' on the way (bytes of a multi-byte sequence are never either).
bool ScanDocument(ByteView bytes, CharCounts& counts, size_t& badAt) {
  const uint8_t* data = bytes.data();
  const size_t size = bytes.size();
  size_t i = 0;
  while (i < size) {
    i = CountAsciiBlocks(data, i, size, counts);
    if (i == size) break;
    uint8_t lead = data[i];
    if (lead < 0x80) {
      counts.equals += lead == '=';
      counts.ats += lead == '@';
      ++i;
      continue;
    }
    size_t length;
    uint8_t min2 = 0x80, max2 = 0xBF;  // the bounds of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) min2 = 0xA0;
      if (lead == 0xED) max2 = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) min2 = 0x90;
      if (lead == 0xF4) max2 = 0x8F;
    } else {
      badAt = i;
      return false;
    }
    if (size - i < length || data[i + 1] < min2 || data[i + 1] > max2) {
      badAt = i;
      return false;
    }
    for (size_t k = 2; k < length; ++k) {
      if ((data[i + k] & 0xC0) != 0x80) {
        badAt = i;
        return false;
      }
    }
    i += length;
  }
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The field names of the record being read, to refuse a name given twice. Small records
// (nearly all) keep one bit per name mixed from its length and end bytes, and compare a name
// with those before it only when its bit was seen; a record with many fields switches to a
// hash set, so a hostile document cannot make the check quadratic.
class FieldNameSet {
 public:
  static constexpr size_t LinearLimit = 32;

  explicit FieldNameSet(const char* text) : text_(text) {}

  void Clear() {
    seen_ = 0;
    for (uint32_t slot : used_) slots_[slot] = 0;
    used_.clear();
  }

  // False when the record already has a field of that name. `fields` holds the record's
  // fields from `first`, the new one last; `name` is its name (read from the line, not back
  // from the table).
  bool Insert(const std::vector<GameDataFieldPlace>& fields, uint32_t first, std::string_view name) {
    const uint32_t index = static_cast<uint32_t>(fields.size() - 1);
    if (index - first < LinearLimit) {
      const uint64_t mix = (name.size() | uint64_t{static_cast<uint8_t>(name.front())} << 8 |
                            uint64_t{static_cast<uint8_t>(name.back())} << 16) *
                           0x9E3779B97F4A7C15ull;
      const uint64_t bit = uint64_t{1} << (mix >> 58);
      if ((seen_ & bit) != 0) {
        for (uint32_t i = first; i < index; ++i) {
          if (NameOf(fields[i]) == name) return false;
        }
      }
      seen_ |= bit;
      return true;
    }
    return InsertHashed(fields, first, index);
  }

 private:
  std::string_view NameOf(const GameDataFieldPlace& field) const { return field.Name(text_); }

  // Entering hash mode takes in the names compared so far, even when the table is already
  // big enough from an earlier record.
  bool InsertHashed(const std::vector<GameDataFieldPlace>& fields, uint32_t first, uint32_t index) {
    if (index - first == LinearLimit || (index - first + 1) * 2 > slots_.size()) Rehash(fields, first, index);
    return Place(fields, index);
  }

  bool Place(const std::vector<GameDataFieldPlace>& fields, uint32_t index) {
    const std::string_view name = NameOf(fields[index]);
    const size_t mask = slots_.size() - 1;
    size_t slot = GameDataKeyIndex::Hash(name) & mask;
    while (slots_[slot] != 0) {
      if (NameOf(fields[slots_[slot] - 1]) == name) return false;
      slot = (slot + 1) & mask;
    }
    slots_[slot] = index + 1;
    used_.push_back(static_cast<uint32_t>(slot));
    return true;
  }
  void Rehash(const std::vector<GameDataFieldPlace>& fields, uint32_t first, uint32_t end) {
    for (uint32_t slot : used_) slots_[slot] = 0;
    used_.clear();
    slots_.assign(std::max<size_t>(128, slots_.size() * 2), 0);
    for (uint32_t i = first; i < end; ++i) Place(fields, i);
  }

  const char* text_;  // the document the places point into
  uint64_t seen_ = 0;  // the bits of the linear names so far
  std::vector<uint32_t> slots_;  // field index + 1; 0 is free
  std::vector<uint32_t> used_;
};

struct PendingRecord {
  std::string_view schema;
  std::string_view key;
  uint32_t firstField;
  uint32_t fieldCount;
  uint32_t line;
};

class Parser {
 public:
  Parser(GameDataContents& contents, CharCounts counts)
      : contents_(contents), counts_(counts), text_(reinterpret_cast<char*>(contents.text.data())), names_(text_) {}

  // Empty on success, else the error.
  std::string Run() {
    char* const begin = text_;
    const size_t size = contents_.text.size();
    end_ = begin + size;
    size_t pos = 0;
    if (size >= 3 && std::memcmp(begin, "\xEF\xBB\xBF", 3) == 0) pos = 3;
    // Upper bounds, counted while the text was checked, spare the growing tables their copies.
    contents_.fields.reserve(counts_.equals);
    AdviseHugePages(contents_.fields.data(), contents_.fields.capacity() * sizeof(GameDataFieldPlace));
    pending_.reserve(counts_.ats);
    keyHashes_.reserve(counts_.ats);
    while (pos < size) {
      if (begin[pos] == '|' && HasFieldToContinue()) {
        pos = JoinContinuations(pos);
        continue;
      }
      ++line_;
      const LineEnds ends = FindLineEnds(begin + pos, end_);
      size_t end = static_cast<size_t>(ends.newline - begin);
      size_t next = end < size ? end + 1 : size;
      if (end > pos && begin[end - 1] == '\r') --end;
      if (!ReadLine(begin, pos, end, ends.equals)) return fmt::format("game data: line {}: {}", line_, error_);
      pos = next;
    }
    return Finish();
  }

 private:
  // Errors are rare: their messages are made out of line, so that the line readers stay
  // small.
  [[gnu::cold, gnu::noinline]] bool Fail(std::string error) {
    error_ = std::move(error);
    return false;
  }
  template <typename... Parts>
  [[gnu::cold, gnu::noinline]] bool Fail(fmt::format_string<Parts...> format, const Parts&... parts) {
    return Fail(fmt::vformat(format, fmt::make_format_args(parts...)));
  }

  // `equals` is the line's first '=', or null.
  bool ReadLine(char* text, size_t start, size_t end, const char* equals) {
    if (start == end) return true;
    switch (text[start]) {
      case '#':
        return true;
      case '@':
        return BeginRecord(std::string_view(text + start + 1, end - start - 1));
      case '|':  // the lines that continue a field were joined before
        return Fail("a continuation line with no field to continue");
      case ' ':
      case '\t':
        if (TrimBlanks(std::string_view(text + start, end - start)).empty()) return true;
        break;
    }
    return AddField(std::string_view(text + start, end - start), equals);
  }

  bool BeginRecord(std::string_view header) {
    size_t gap = 0;
    while (gap < header.size() && !IsBlank(header[gap])) ++gap;
    std::string_view schema = header.substr(0, gap);
    std::string_view key = TrimBlanks(header.substr(gap));
    if (schema.empty()) return Fail("a record needs a schema name right after '@'");
    if (key.empty()) return Fail("a record of {} needs a key", schema);
    pending_.push_back({schema, key, static_cast<uint32_t>(contents_.fields.size()), 0, line_});
    keyHashes_.push_back(GameDataKeyIndex::Hash(key));
    names_.Clear();
    return true;
  }

  bool AddField(std::string_view line, const char* equalsAt) {
    if (pending_.empty()) return Fail("a field before the first record");
    if (equalsAt == nullptr) return Fail("neither a record, a field, a continuation nor a comment");
    const size_t equals = static_cast<size_t>(equalsAt - line.data());
    std::string_view name = line.substr(0, equals);
    if (name.empty() || IsBlank(name.front()) || IsBlank(name.back())) name = TrimBlanks(name);
    if (name.empty()) return Fail("a field needs a name before '='");
    if (name.front() == '_') return Fail("the field name {} is reserved", name);
    PendingRecord& record = pending_.back();
    const std::string_view value = line.substr(equals + 1);
    contents_.fields.push_back({OffsetOf(name), static_cast<uint32_t>(name.size()), OffsetOf(value),
                                static_cast<uint32_t>(value.size())});
    if (!names_.Insert(contents_.fields, record.firstField, name)) {
      return Fail("the record {} has the field {} twice", record.key, name);
    }
    ++record.fieldCount;
    return true;
  }

  bool HasFieldToContinue() const { return !pending_.empty() && pending_.back().fieldCount != 0; }

  // Joins the continuation lines from `pos` on to the last field's value in place and
  // returns where the first other line starts. The value grows by '\n' and each line's text,
  // which only ever moves towards the start of the document, over bytes that nothing points
  // at (line ends and the '|'). A per-level value is mostly such lines: they skip the
  // general line reading.
  size_t JoinContinuations(size_t pos) {
    char* const begin = text_;
    const size_t size = static_cast<size_t>(end_ - begin);
    GameDataFieldPlace& field = contents_.fields.back();
    char* const valueStart = begin + field.valueStart;
    char* valueEnd = valueStart + field.valueSize;
    do {
      if (const size_t joined = JoinShortLines(pos, valueEnd); joined != pos) {
        pos = joined;
        continue;
      }
      ++line_;
      size_t end = static_cast<size_t>(FindNewline(begin + pos + 1, end_) - begin);
      const size_t next = end < size ? end + 1 : size;
      if (begin[end - 1] == '\r') --end;  // never the line's '|'
      const size_t length = end - pos - 1;
      *valueEnd = '\n';
      MoveBytes(valueEnd + 1, begin + pos + 1, length);
      valueEnd += 1 + length;
      pos = next;
    } while (pos < size && begin[pos] == '|');
    field.valueSize = static_cast<uint32_t>(valueEnd - valueStart);
    return pos;
  }

  // Joins a batch of the short continuation lines from `pos` on (at most kBatchLines, each
  // shorter than a block) after `valueEnd`, which it moves past them, and returns where the
  // first line after the batch starts; `pos` when no batch fits there. Every line is read
  // before anything is written, so each can be written as a whole block, one after the
  // other: a line's size steers no branch (lines of figures differ in size at random), and a
  // block's tail lands only where the next line goes or on the bytes after the value, which
  // nothing points at, up to the block after the batch, which is put back. The line ends
  // come from one mask of a 64-byte window: finding the next takes a shift and a count, not
  // a fresh scan that waits for the last line's end.
  size_t JoinShortLines(size_t pos, char*& valueEnd) {
    constexpr size_t kBatchLines = 16;
    constexpr size_t kBlockBytes = 16;
    constexpr size_t kWindowBytes = 64;
    char* const begin = text_;
    const size_t size = static_cast<size_t>(end_ - begin);
    char lines[kBatchLines][kBlockBytes];
    size_t lengths[kBatchLines];
    size_t count = 0;
    size_t at = pos;
    size_t window = pos;
    if (window + kWindowBytes > size) return pos;
    uint64_t newlines = NewlineBits(begin + window);
    while (count < kBatchLines && at < size && begin[at] == '|') {
      const size_t from = at + 1;
      if (from - window > kWindowBytes - kBlockBytes) {
        // A short line from here ends inside a window from here.
        window = from;
        if (window + kWindowBytes > size) break;
        newlines = NewlineBits(begin + window);
      }
      const uint64_t ahead = newlines >> (from - window);
      if (ahead == 0) break;
      size_t end = from + static_cast<size_t>(std::countr_zero(ahead));
      const size_t next = end + 1;
      if (begin[end - 1] == '\r') --end;  // never the line's '|'
      if (end - from >= kBlockBytes) break;
      std::memcpy(lines[count], begin + from, kBlockBytes);
      lengths[count++] = end - from;
      at = next;
    }
    if (count == 0 || at + kBlockBytes > size) return pos;
    char after[kBlockBytes];
    std::memcpy(after, begin + at, kBlockBytes);
    char* out = valueEnd;
    for (size_t i = 0; i < count; ++i) {
      *out = '\n';
      std::memcpy(out + 1, lines[i], kBlockBytes);
      out += 1 + lengths[i];
    }
    std::memcpy(begin + at, after, kBlockBytes);
    valueEnd = out;
    line_ += static_cast<uint32_t>(count);
    return at;
  }

  // Documents are refused past 4 GiB, so that every offset fits.
  uint32_t OffsetOf(std::string_view part) const { return static_cast<uint32_t>(part.data() - text_); }

  std::string Finish() {
    const GameDataFieldPlace* fields = contents_.fields.data();
    contents_.records.reserve(pending_.size());
    for (const PendingRecord& record : pending_) {
      contents_.records.emplace_back(record.schema, record.key, text_, fields + record.firstField, record.fieldCount);
    }
    uint32_t repeated = contents_.recordByKey.Build(contents_.records, keyHashes_);
    if (repeated != GameDataKeyIndex::None) {
      return fmt::format("game data: line {}: the key {} is used twice", pending_[repeated].line,
                         pending_[repeated].key);
    }
    GameDataSchema* current = nullptr;  // records of one schema mostly come together
    for (const GameDataRecord& record : contents_.records) {
      if (current == nullptr || current->name != record.Schema()) current = &SchemaNamed(record.Schema());
      current->records.push_back(&record);
    }
    return {};
  }

  // The schema of that name, added after the others when it is new. Schemas are few but may
  // take turns record by record: a short list is searched before the map is asked.
  GameDataSchema& SchemaNamed(std::string_view name) {
    constexpr size_t fewSchemas = 8;
    std::vector<GameDataSchema>& schemas = contents_.schemas;
    if (schemas.size() <= fewSchemas) {
      for (GameDataSchema& schema : schemas) {
        if (schema.name == name) return schema;
      }
    } else if (auto it = contents_.schemaByName.find(name); it != contents_.schemaByName.end()) {
      return schemas[it->second];
    }
    contents_.schemaByName.emplace(name, static_cast<uint32_t>(schemas.size()));
    return schemas.emplace_back(GameDataSchema{name, {}});
  }

  GameDataContents& contents_;
  const CharCounts counts_;
  char* const text_;  // the document, edited in place where continuation lines are joined
  std::vector<PendingRecord> pending_;
  std::vector<uint64_t> keyHashes_;  // one per pending record
  FieldNameSet names_;
  const char* end_ = nullptr;
  uint32_t line_ = 0;
  std::string error_;
};

}  // namespace

DataResult<std::unique_ptr<GameDataContents>> ParseGameDataDocument(LargeBytes document) {
  using Result = DataResult<std::unique_ptr<GameDataContents>>;
  if (document.size() > UINT32_MAX) return Result::Failure("game data: the document is larger than 4 GiB");
  size_t badAt = 0;
  CharCounts counts;
  if (!ScanDocument(document, counts, badAt)) {
    return Result::Failure(fmt::format("game data: line {}: not UTF-8 text", LineOfOffset(document, badAt)));
  }
  auto contents = std::make_unique<GameDataContents>();
  contents->text = std::move(document);
  std::string error = Parser(*contents, counts).Run();
  if (!error.empty()) return Result::Failure(std::move(error));
  return Result::Success(std::move(contents));
}

}  // namespace platform
