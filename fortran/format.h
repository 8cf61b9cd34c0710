// Fortran formatted output and input: a format text such as
// "(3F12.3,3F10.3,I5,3A8)" is parsed once into a Format, then rendered with
// a list of items exactly as gfortran's runtime writes it (or used to read
// a record as its runtime reads it): repeat counts, nested groups, format
// reversion to the last top-level group, termination at the first data
// descriptor without an item (or at a colon), records separated by '/' and
// by reversion.
//
// Descriptors: Iw[.m], Fw.d, Ew.d[Ee], Dw.d, Gw.d[Ee], A[w], nX, Tn, TLn, TRn,
// '/', ':', kP, S, SP, SS, BN, BZ, 'text' and "text" literals (doubled quote
// inside), nHtext. Letters in any case; blanks outside literals are ignored.
//
//   static const fortran::Format kCorner("(2G16.6)");
//   char line[80];
//   fortran::FortranArg v[] = {x, z};            // floats
//   int n = fortran::fortran_write(line, sizeof line, kCorner, v, 2);
//
// Nothing here allocates: a Format holds its nodes and literal texts in fixed
// arrays, and rendering writes straight into the caller's buffer.
#pragma once

#include <cstdio>
#include <cstring>

namespace fortran {

enum class ArgKind : unsigned char { Integer, Real, Text };

// One item of an output list: a 32-bit integer, a REAL*4, or a fixed-length
// character field (not NUL-terminated, `len` characters).
struct FortranArg {
  ArgKind kind;
  int len = 0;
  int i = 0;
  float r = 0.0f;
  const char* s = nullptr;

  FortranArg(int v) : kind(ArgKind::Integer), i(v) {}
  FortranArg(float v) : kind(ArgKind::Real), r(v) {}
  FortranArg(const char* text, int length) : kind(ArgKind::Text), len(length), s(text) {}
  // Reals are REAL*4: convert a double explicitly where one is meant.
  FortranArg(double) = delete;
};

// A NUL-terminated text as a character item of its own length.
inline FortranArg ftext(const char* text) {
  return FortranArg(text, static_cast<int>(std::strlen(text)));
}

// Results of fortran_write and fortran_read below 0.
enum FormatStatus {
  kFormatBad = -1,       // the format did not parse
  kFormatCapacity = -2,  // the output does not fit the buffer
  kFormatType = -3,      // an item's kind does not suit its edit descriptor
  kFormatNoData = -4,    // items remain but the format has no data descriptor
  kFormatInput = -5,     // an input field cannot be read as its item
  kFormatEnd = -6,       // the input ends before the format's last record
};
const char* format_status_text(int status);

enum class FormatOp : unsigned char {
  GroupBegin, GroupEnd, I, F, E, D, G, A, Literal, X, T, TL, TR, Slash,
  Colon, Scale, Sign, Blank
};

struct FormatNode {
  FormatOp op;
  short repeat;  // data descriptors, groups and '/'
  short w, d, e; // width, decimals (I: minimum digits, -1 none), exponent digits
  short a, b;    // literal offset and length; group: index of the other end;
                 // X, T, TL, TR: count; P: scale factor; S/SP/SS: mode
};

class Format {
 public:
  static constexpr int kMaxNodes = 128;
  static constexpr int kMaxLiteral = 512;
  static constexpr int kMaxDepth = 10;

  Format() = default;
  explicit Format(const char* text) { parse(text); }

  // Parses `text`; false with error() set when it is not a valid format.
  bool parse(const char* text);
  bool ok() const { return ok_; }
  const char* error() const { return error_; }

  int size() const { return nnodes_; }
  const FormatNode& node(int i) const { return nodes_[i]; }
  const char* literal(const FormatNode& n) const { return literals_ + n.a; }

 private:
  FormatNode nodes_[kMaxNodes] = {};
  char literals_[kMaxLiteral] = {};
  int nnodes_ = 0;
  int nliteral_ = 0;
  bool ok_ = false;
  char error_[96] = "format not parsed";

  friend struct FormatParser;
};

// Renders the items with the format into out (capacity cap, NUL-terminated):
// records are separated by '\n', the last one has no newline. Returns the
// number of characters written, or a FormatStatus below 0 (out then holds
// what was written before the failure).
int fortran_write(char* out, int cap, const Format& fmt, const FortranArg* args, int nargs);

// The same with a format text parsed on the spot.
int fortran_format(char* out, int cap, const char* fmt, const FortranArg* args, int nargs);

// Writes the records to a stream, each followed by a newline, as a Fortran
// WRITE on a sequential formatted unit. Returns the characters written
// (newlines included) or a FormatStatus; at most 4095 characters per call.
int fortran_fwrite(std::FILE* f, const Format& fmt, const FortranArg* args, int nargs);

// One item of an input list: where the value read goes (a 32-bit integer, a
// REAL*4, or a fixed-length character field of `len` characters).
struct FortranItem {
  ArgKind kind;
  int len = 0;
  void* p;

  FortranItem(int* v) : kind(ArgKind::Integer), p(v) {}
  FortranItem(float* v) : kind(ArgKind::Real), p(v) {}
  FortranItem(char* text, int length) : kind(ArgKind::Text), len(length), p(text) {}
};

// Reads the items from len characters of text with the format, as a Fortran
// READ does (records separated by '\n', a '\r' before it ignored; a short
// record reads as if padded with blanks; blanks in numeric fields ignored
// unless BZ; Fw.d without a decimal point in the field takes the last d
// digits as decimals; kP divides a value without exponent by 10^k).
// Returns the characters consumed (through the newline of the last record
// read) or a FormatStatus below 0; on failure no item is changed.
//
//   static const fortran::Format kGeology("(3A5,2F10.4)");
//   char label[5], den[5], sus[5]; float x1, x2;
//   fortran::FortranItem in[] = {{label, 5}, {den, 5}, {sus, 5}, &x1, &x2};
//   if (fortran::fortran_read(line, len, kGeology, in, 5) < 0) ...
int fortran_read(const char* text, int len, const Format& fmt, const FortranItem* items, int nitems);

// Variadic convenience: fortran_sprintf(buf, sizeof buf, kFmt, x, y, ftext(tag)).
template <class... T>
int fortran_sprintf(char* out, int cap, const Format& fmt, const T&... items) {
  const FortranArg list[] = {FortranArg(items)..., FortranArg(0)};
  return fortran_write(out, cap, fmt, list, static_cast<int>(sizeof...(T)));
}

}  // namespace fortran
