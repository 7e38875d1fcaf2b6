#include "game/config/csv_scanner.hpp"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace burrow {
namespace {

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

bool OddBits(uint64_t bits) {
  bits ^= bits >> 32;
  bits ^= bits >> 16;
  bits ^= bits >> 8;
  bits ^= bits >> 4;
  bits ^= bits >> 2;
  bits ^= bits >> 1;
  return (bits & 1u) != 0;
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

// Bits of word `word` that fall inside [from, to).
uint64_t RangeMask(size_t word, size_t from, size_t to) {
  uint64_t mask = ~uint64_t{0};
  if (word == from / 64) mask &= ~uint64_t{0} << (from % 64);
  if (word == to / 64) mask &= (uint64_t{1} << (to % 64)) - 1;
  return mask;
}

}  // namespace

CsvScanner::CsvScanner(std::string_view text) : _text(text) {
  const size_t words = (text.size() + 63) / 64;
  _commas.resize(words);
  _quotes.resize(words);
  _feeds.resize(words);
  const size_t fullBlocks = text.size() / 64;
  for (size_t word = 0; word < fullBlocks; ++word) {
    MarkBlock(text.data() + word * 64, _commas[word], _quotes[word], _feeds[word]);
  }
  if (fullBlocks < words) {
    char tail[64] = {};  // zero bytes match nothing
    std::memcpy(tail, text.data() + fullBlocks * 64, text.size() - fullBlocks * 64);
    MarkBlock(tail, _commas[fullBlocks], _quotes[fullBlocks], _feeds[fullBlocks]);
  }
  for (const uint64_t feeds : _feeds) _lineCount += static_cast<size_t>(std::popcount(feeds));
}

size_t CsvScanner::LineEnd(size_t from) const {
  size_t word = from / 64;
  if (word >= _feeds.size()) return _text.size();
  uint64_t feeds = _feeds[word] & (~uint64_t{0} << (from % 64));
  while (feeds == 0) {
    if (++word == _feeds.size()) return _text.size();
    feeds = _feeds[word];
  }
  return word * 64 + static_cast<size_t>(std::countr_zero(feeds));
}

bool CsvScanner::NextLine(std::string_view& line) {
  if (_done) return false;
  ++_lineNumber;
  const size_t end = LineEnd(_position);
  line = _text.substr(_position, end - _position);
  if (end == _text.size()) {
    _done = true;
  } else {
    _position = end + 1;
  }
  return true;
}

bool CsvScanner::NextRow(std::string_view& line, std::span<const std::string_view>& cells) {
  const size_t from = _position;
  if (!NextLine(line)) return false;
  // A line of n bytes has at most n + 1 cells, so cells are written without further checks.
  if (_cells.size() < line.size() + 1) _cells.resize(line.size() + 1);
  std::string_view* const first = _cells.data();
  std::string_view* out = first;
  const size_t to = from + line.size();
  if (to == from) {
    *out++ = line;
    cells = std::span<const std::string_view>(first, out);
    return true;
  }
  const size_t firstWord = from / 64;
  const size_t lastWord = (to - 1) / 64;
  uint64_t folded = 0;
  for (size_t word = firstWord; word <= lastWord; ++word) folded ^= _quotes[word] & RangeMask(word, from, to);
  const uint64_t lineParity = OddBits(folded) ? ~uint64_t{0} : 0;  // all ones: odd number of quotes
  uint64_t carry = 0;  // all ones while the quotes so far are odd in number
  const char* const text = _text.data();
  const char* start = text + from;
  for (size_t word = firstWord; word <= lastWord; ++word) {
    const uint64_t range = RangeMask(word, from, to);
    uint64_t separators = _commas[word] & range;
    const uint64_t quotes = _quotes[word] & range;
    if ((quotes | lineParity | carry) != 0) {
      // A comma separates where the quotes before it have the parity of all the line's quotes.
      const uint64_t before = PrefixParity(quotes) ^ carry;
      separators &= ~(before ^ lineParity);
      carry = (before >> 63) != 0 ? ~uint64_t{0} : 0;
    }
    const char* const base = text + word * 64;
    for (; separators != 0; separators &= separators - 1) {
      const char* const comma = base + std::countr_zero(separators);
      *out++ = std::string_view(start, static_cast<size_t>(comma - start));
      start = comma + 1;
    }
  }
  *out++ = std::string_view(start, static_cast<size_t>(text + to - start));
  cells = std::span<const std::string_view>(first, out);
  return true;
}

}  // namespace burrow
