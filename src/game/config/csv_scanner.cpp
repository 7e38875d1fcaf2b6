#include "game/config/csv_scanner.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BURROW_CSV_AVX2 1
#include <immintrin.h>
#endif

namespace burrow {
namespace {

constexpr size_t BLOCK = 64;
// Cells one block can add (one per comma) plus the line's last cell.
constexpr size_t CELLS_PER_BLOCK = BLOCK + 1;

// Bit i = parity of the set bits at positions 0..i.
uint64_t PrefixParity(uint64_t bits) {
  bits ^= bits << 1;
  bits ^= bits << 2;
  bits ^= bits << 4;
  bits ^= bits << 8;
  bits ^= bits << 16;
  bits ^= bits << 32;
  return bits;
}

// Masks of commas, quotes and line feeds of one 64-byte block.
void MarkBlock(const char* block, uint64_t& commas, uint64_t& quotes, uint64_t& feeds) {
#if defined(__SSE2__)
  const __m128i comma = _mm_set1_epi8(',');
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i feed = _mm_set1_epi8('\n');
  commas = quotes = feeds = 0;
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + part * 16));
    const int shift = part * 16;
    commas |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, comma))))
              << shift;
    quotes |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, quote))))
              << shift;
    feeds |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, feed))))
             << shift;
  }
#else
  commas = quotes = feeds = 0;
  for (int i = 0; i < 64; ++i) {
    const uint64_t bit = uint64_t{1} << i;
    commas |= block[i] == ',' ? bit : 0;
    quotes |= block[i] == '"' ? bit : 0;
    feeds |= block[i] == '\n' ? bit : 0;
  }
#endif
}

#if defined(BURROW_CSV_AVX2)
// The same masks with 32-byte compares, on processors that have them: builds target the plain
// x86-64 baseline, so this is chosen at run time.
[[gnu::target("avx2")]] void MarkBlockAvx2(const char* block, uint64_t& commas, uint64_t& quotes,
                                           uint64_t& feeds) {
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + 32));
  const __m256i comma = _mm256_set1_epi8(',');
  const __m256i quote = _mm256_set1_epi8('"');
  const __m256i feed = _mm256_set1_epi8('\n');
  commas = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, comma))) |
           (uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, comma)))} << 32);
  quotes = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, quote))) |
           (uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, quote)))} << 32);
  feeds = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, feed))) |
          (uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, feed)))} << 32);
}
#endif

bool HasWideCompares() {
#if defined(BURROW_CSV_AVX2)
  static const bool has = [] {
    __builtin_cpu_init();  // may run before the runtime's own start-up code
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
#else
  return false;
#endif
}

size_t CountLineFeeds(std::string_view text) {
  const char* const data = text.data();
  const size_t size = text.size();
  size_t count = 0;
  size_t i = 0;
#if defined(__SSE2__)
  // Each match subtracts -1 from a byte counter; the counters are summed before they can wrap.
  const __m128i feed = _mm_set1_epi8('\n');
  while (size - i >= 16) {
    const size_t stop = i + std::min<size_t>((size - i) / 16, 255) * 16;
    __m128i counters = _mm_setzero_si128();
    for (; i < stop; i += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
      counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(bytes, feed));
    }
    const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
    count += static_cast<size_t>(_mm_cvtsi128_si32(sums)) + static_cast<size_t>(_mm_extract_epi16(sums, 4));
  }
#endif
  for (; i < size; ++i) count += data[i] == '\n';
  return count;
}

// Bits of block `block` that fall inside [from, to).
uint64_t RangeMask(size_t block, size_t from, size_t to) {
  uint64_t mask = ~uint64_t{0};
  if (block == from / BLOCK) mask &= ~uint64_t{0} << (from % BLOCK);
  if (block == to / BLOCK) mask &= (uint64_t{1} << (to % BLOCK)) - 1;
  return mask;
}

}  // namespace

CsvScanner::CsvScanner(std::string_view text)
    : _text(text), _lineCount(1 + CountLineFeeds(text)), _wideCompares(HasWideCompares()) {}

const CsvScanner::Marks& CsvScanner::MarksOf(size_t block) {
  if (block != _markedBlock) {
    _markedBlock = block;
    const size_t start = block * BLOCK;
    if (_text.size() - start >= BLOCK) {
#if defined(BURROW_CSV_AVX2)
      if (_wideCompares) {
        MarkBlockAvx2(_text.data() + start, _marks.commas, _marks.quotes, _marks.feeds);
        return _marks;
      }
#endif
      MarkBlock(_text.data() + start, _marks.commas, _marks.quotes, _marks.feeds);
    } else {
      char tail[BLOCK] = {};  // zero bytes match nothing
      std::memcpy(tail, _text.data() + start, _text.size() - start);
      MarkBlock(tail, _marks.commas, _marks.quotes, _marks.feeds);
    }
  }
  return _marks;
}

std::string_view* CsvScanner::CellRoom(std::string_view* out) {
  const size_t used = static_cast<size_t>(out - _cells.data());
  _cells.resize(std::max(_cells.size() * 2, used + CELLS_PER_BLOCK));
  _cellsEnd = _cells.data() + _cells.size();
  return _cells.data() + used;
}

bool CsvScanner::NextLine(std::string_view& line) {
  if (_done) return false;
  ++_lineNumber;
  const char* const start = _text.data() + _position;
  const size_t rest = _text.size() - _position;
  const void* const feed = std::memchr(start, '\n', rest);
  if (feed == nullptr) {
    line = std::string_view(start, rest);
    _done = true;
  } else {
    line = std::string_view(start, static_cast<size_t>(static_cast<const char*>(feed) - start));
    _position += line.size() + 1;
  }
  return true;
}

bool CsvScanner::NextRow(std::string_view& line, std::span<const std::string_view>& cells) {
  if (_done) return false;
  ++_lineNumber;
  const char* const text = _text.data();
  const size_t from = _position;
  size_t to = _text.size();
  std::string_view* out = _cells.data();
  if (static_cast<size_t>(_cellsEnd - out) < CELLS_PER_BLOCK) out = CellRoom(out);
  const char* start = text + from;
  // All ones while the quotes so far are odd in number. The line is split as if its quotes were
  // even in number (a comma separates where the quotes before it are even); at its end this is
  // the parity of all of them, which tells whether that guess held.
  uint64_t carry = 0;
  if (from < to) {
    size_t block = from / BLOCK;
    uint64_t range = ~uint64_t{0} << (from % BLOCK);
    for (;;) {
      const Marks& marks = MarksOf(block);
      const uint64_t feeds = marks.feeds & range;
      if (feeds != 0) range &= (feeds & (0 - feeds)) - 1;  // up to the first line feed
      uint64_t separators = marks.commas & range;
      const uint64_t quotes = marks.quotes & range;
      if ((quotes | carry) != 0) {
        const uint64_t before = PrefixParity(quotes) ^ carry;
        separators &= ~before;
        carry = (before >> 63) != 0 ? ~uint64_t{0} : 0;
      }
      if (static_cast<size_t>(_cellsEnd - out) < CELLS_PER_BLOCK) out = CellRoom(out);
      const char* const base = text + block * BLOCK;
      for (; separators != 0; separators &= separators - 1) {
        const char* const comma = base + std::countr_zero(separators);
        *out++ = std::string_view(start, static_cast<size_t>(comma - start));
        start = comma + 1;
      }
      if (feeds != 0) {
        to = block * BLOCK + static_cast<size_t>(std::countr_zero(feeds));
        break;
      }
      if (++block * BLOCK >= _text.size()) break;
      range = ~uint64_t{0};
    }
  }
  *out++ = std::string_view(start, static_cast<size_t>(text + to - start));
  line = _text.substr(from, to - from);
  if (to == _text.size()) {
    _done = true;
  } else {
    _position = to + 1;
  }
  if (carry != 0) out = SplitOddQuotedLine(from, to);
  cells = std::span<const std::string_view>(_cells.data(), out);
  return true;
}

std::string_view* CsvScanner::SplitOddQuotedLine(size_t from, size_t to) {
  // A line of n bytes has at most n + 1 cells. Here the line holds a quote, so it is not empty.
  if (_cells.size() < to - from + 1) {
    _cells.resize(to - from + 1);
    _cellsEnd = _cells.data() + _cells.size();
  }
  const char* const text = _text.data();
  const char* start = text + from;
  std::string_view* out = _cells.data();
  uint64_t carry = 0;
  for (size_t block = from / BLOCK; block <= (to - 1) / BLOCK; ++block) {
    const Marks& marks = MarksOf(block);
    const uint64_t range = RangeMask(block, from, to);
    // With odd quotes in all, a comma separates where the quotes before it are odd in number.
    const uint64_t before = PrefixParity(marks.quotes & range) ^ carry;
    uint64_t separators = marks.commas & range & before;
    carry = (before >> 63) != 0 ? ~uint64_t{0} : 0;
    const char* const base = text + block * BLOCK;
    for (; separators != 0; separators &= separators - 1) {
      const char* const comma = base + std::countr_zero(separators);
      *out++ = std::string_view(start, static_cast<size_t>(comma - start));
      start = comma + 1;
    }
  }
  *out++ = std::string_view(start, static_cast<size_t>(text + to - start));
  return out;
}

}  // namespace burrow
