// NAMELIST input (Fortran 2008, 10.11.3), read in two passes over the same
// input: the first checks everything and assigns nothing, the second
// assigns. So a faulty group leaves every variable as it was.
#include "fortran/namelist.h"

#include <cctype>
#include <clocale>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace fortran {
namespace {

constexpr int kEof = -1;
constexpr int kNone = -2;
constexpr int kMaxWord = 64;    // names longer than this match nothing
constexpr int kMaxToken = 256;  // numeric values

// Characters from a buffer or a stream, with one character of push-back and
// the line count for messages.
struct Source {
  const unsigned char* buf = nullptr;
  std::size_t size = 0;
  std::size_t pos = 0;
  std::FILE* file = nullptr;
  int back = kNone;
  int line = 1;

  int get() {
    int c;
    if (back != kNone) {
      c = back;
      back = kNone;
    } else if (file != nullptr) {
      c = std::getc(file);
      if (c == EOF) c = kEof;
    } else {
      c = pos < size ? buf[pos++] : kEof;
    }
    if (c == '\n') ++line;
    return c;
  }
  void unget(int c) {
    back = c;
    if (c == '\n') --line;
  }
  int peek() {
    int c = get();
    unget(c);
    return c;
  }
};

bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool is_name_char(int c) { return c >= 0 && (std::isalnum(c) || c == '_'); }
// Characters that end an undelimited value.
bool ends_value(int c) {
  return c == kEof || is_blank(c) || c == ',' || c == ';' || c == '/' || c == '!' ||
         c == '\'' || c == '"' || c == '$' || c == '&';
}

bool same_name(const char* a, const char* b) {
  for (; *a != 0 && *b != 0; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
      return false;
  return *a == 0 && *b == 0;
}

// "Infinity", "Inf" or "NaN" in any case, with an optional sign for the
// first two; sets *v.
bool special_real(const char* t, float* v) {
  bool neg = *t == '-';
  const char* s = (*t == '+' || *t == '-') ? t + 1 : t;
  if (same_name(s, "inf") || same_name(s, "infinity")) {
    *v = neg ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return true;
  }
  if (s == t && same_name(s, "nan")) {
    *v = std::numeric_limits<float>::quiet_NaN();
    return true;
  }
  return false;
}

// A real constant in any Fortran input form: 1, 1., .5, 1.5e3, 1.5d3,
// 1.5q3, 1.5+3 (exponent without its letter), rounded to the nearest float.
bool parse_real(const char* t, float* v) {
  if (special_real(t, v)) return true;
  char norm[kMaxToken + 16];
  int n = 0;
  const char* p = t;
  if (*p == '+' || *p == '-') norm[n++] = *p++;
  int digits = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) {
    norm[n++] = *p++;
    ++digits;
  }
  if (*p == '.') {
    ++p;
    // strtof follows the C locale's decimal point; write that one.
    const char* dp = std::localeconv()->decimal_point;
    for (; *dp != 0; ++dp) norm[n++] = *dp;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
      norm[n++] = *p++;
      ++digits;
    }
  }
  if (digits == 0) return false;
  if (*p != 0) {
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    if (c == 'e' || c == 'd' || c == 'q')
      ++p;
    else if (c != '+' && c != '-')
      return false;
    norm[n++] = 'e';
    if (*p == '+' || *p == '-') norm[n++] = *p++;
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    while (*p == '0' && std::isdigit(static_cast<unsigned char>(p[1]))) ++p;
    // Nine exponent digits are far beyond the float range: keep no more.
    for (int ed = 0; std::isdigit(static_cast<unsigned char>(*p)); ++p, ++ed)
      if (ed < 9) norm[n++] = *p;
    if (*p != 0) return false;
  }
  norm[n] = 0;
  *v = std::strtof(norm, nullptr);
  return true;
}

bool parse_int(const char* t, int* v) {
  const char* p = t;
  bool neg = false;
  if (*p == '+' || *p == '-') neg = *p++ == '-';
  if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
  long long x = 0;
  for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
    x = x * 10 + (*p - '0');
    if (x > 2147483648LL) return false;
  }
  if (*p != 0) return false;
  if (neg) x = -x;
  if (x > 2147483647LL) return false;
  *v = static_cast<int>(x);
  return true;
}

// The elements of one assignment: name, name(i), name(i:j[:s]), or for a
// text scalar the substring name(i:j).
struct Target {
  const NamelistItem* item;
  int first, stride, n;  // element indices first, first+stride, ... (1-based)
  int from, to;          // characters of each text element
};

struct Reader {
  Source& in;
  const char* group;
  const NamelistItem* items;
  int nitems;
  bool store;
  NamelistError* err;
  char word[kMaxWord + 1];
  bool long_word = false;
  bool have_name = false;  // `word` holds the next name, read by a value list

  int fail(int status, const char* fmt, ...) {
    if (err != nullptr) {
      char text[160];
      va_list ap;
      va_start(ap, fmt);
      std::vsnprintf(text, sizeof text, fmt, ap);
      va_end(ap);
      err->status = status;
      err->line = in.line;
      std::snprintf(err->message, sizeof err->message, "line %d: %s", in.line, text);
    }
    return status;
  }

  // A character for a message: itself if printable, else its code.
  static const char* shown(int c, char* buf) {
    if (c == kEof)
      std::snprintf(buf, 16, "end of input");
    else if (c >= 32 && c < 127)
      std::snprintf(buf, 16, "'%c'", c);
    else
      std::snprintf(buf, 16, "byte 0x%02X", c);
    return buf;
  }

  void skip_line() {
    int c;
    do c = in.get(); while (c != '\n' && c != kEof);
  }

  // Blanks, line ends and comments.
  void skip_blanks() {
    for (;;) {
      int c = in.get();
      if (c == '!') {
        skip_line();
        continue;
      }
      if (!is_blank(c)) {
        in.unget(c);
        return;
      }
    }
  }

  void read_word() {
    int n = 0;
    long_word = false;
    int c;
    while (is_name_char(c = in.get())) {
      if (n < kMaxWord)
        word[n++] = static_cast<char>(c);
      else
        long_word = true;
    }
    in.unget(c);
    word[n] = 0;
  }

  int find_group() {
    for (;;) {
      int c = in.get();
      if (c == kEof) return fail(kNmlNoGroup, "no group $%s or &%s in the input", group, group);
      if (c == '!') {
        skip_line();
        continue;
      }
      if (c != '$' && c != '&') continue;
      read_word();
      if (long_word || !same_name(word, group)) continue;
      int next = in.peek();
      if (next == kEof || is_blank(next) || next == ',' || next == '/' || next == '!') return kNmlOk;
    }
  }

  const NamelistItem* lookup(const char* name) const {
    if (long_word) return nullptr;
    for (int i = 0; i < nitems; ++i)
      if (same_name(items[i].name, name)) return &items[i];
    return nullptr;
  }

  // An optionally signed integer of a subscript, blanks around it allowed;
  // false (nothing read but blanks) when there is none.
  bool subscript_int(int* v) {
    int c;
    while ((c = in.get()) == ' ' || c == '\t') {}
    bool neg = false;
    if (c == '+' || c == '-') {
      neg = c == '-';
      c = in.get();
    }
    if (c < 0 || !std::isdigit(c)) {
      in.unget(c);
      return false;
    }
    // A number beyond a billion reads as a billion and one, which every
    // subscript and stride check refuses (no int arithmetic can overflow).
    long long x = 0;
    for (; c >= 0 && std::isdigit(c); c = in.get())
      if (x <= 1000000000LL) x = x * 10 + (c - '0');
    if (x > 1000000000LL) x = 1000000001LL;
    while (c == ' ' || c == '\t') c = in.get();
    in.unget(c);
    *v = static_cast<int>(neg ? -x : x);
    return true;
  }

  // After "name(": i, i:j, i:j:s with either bound left out; through ")".
  int subscript(Target& t) {
    const NamelistItem& it = *t.item;
    bool substring = it.count == 1 && it.kind == NmlKind::Text;
    if (it.count == 1 && !substring)
      return fail(kNmlSyntax, "%s is not an array and takes no subscript", it.name);
    int hi = substring ? it.length : it.count;
    int lo = 1, up = hi, step = 1;
    bool has_lo = subscript_int(&lo);
    int c = in.get();
    bool range = c == ':';
    if (range) {
      if (!subscript_int(&up)) up = hi;
      c = in.get();
      if (c == ':' && !substring) {
        if (!subscript_int(&step) || step == 0) return fail(kNmlSyntax, "bad stride in the subscript of %s", it.name);
        c = in.get();
      }
    } else {
      if (!has_lo) return fail(kNmlSyntax, "subscript of %s expected", it.name);
      if (substring) return fail(kNmlSyntax, "%s is not an array: a substring needs (i:j)", it.name);
      up = lo;
    }
    if (c != ')') return fail(kNmlSyntax, "')' expected in the subscript of %s", it.name);
    if (lo < 1 || lo > hi || up < 1 || up > hi)
      return fail(kNmlTooMany, "subscript out of range for %s (1 to %d)", it.name, hi);
    if (step < -1000000000 || step > 1000000000)
      return fail(kNmlTooMany, "stride out of range for %s", it.name);
    if (static_cast<long long>(up - lo) * step < 0)
      return fail(kNmlTooMany, "empty subscript range for %s", it.name);
    if (substring) {
      t.from = lo;
      t.to = up;
    } else {
      t.first = lo;
      t.stride = step;
      t.n = (up - lo) / step + 1;
    }
    return kNmlOk;
  }

  // This pass assigns, and the variable has storage (a name with a null
  // address is accepted and checked, and its values go nowhere).
  bool stores(const Target& t) const { return store && t.item->address != nullptr; }

  // Address of element k (0-based within the target) for storing.
  char* text_at(const Target& t, int k) const {
    char* base = static_cast<char*>(t.item->address);
    return base + static_cast<long>(t.first - 1 + k * t.stride) * t.item->length + (t.from - 1);
  }

  // A quoted text after its opening quote q, into element k of the target
  // (stored in the second pass), then copied to the next r - 1 elements.
  int quoted(int q, const Target& t, int k, int r) {
    int len = t.to - t.from + 1;
    char* dest = stores(t) ? text_at(t, k) : nullptr;
    int n = 0;
    for (;;) {
      int c = in.get();
      if (c == kEof) return fail(kNmlUnterminated, "text for %s is not closed before the end of the input", t.item->name);
      if (c == q) {
        if (in.peek() != q) break;
        in.get();  // a doubled quote stands for one
      } else if (c == '\n') {
        continue;  // a text continued on the next line
      } else if (c == '\r' && in.peek() == '\n') {
        continue;
      }
      if (dest != nullptr && n < len) dest[n] = static_cast<char>(c);
      ++n;
    }
    if (dest != nullptr) {
      if (n < len) std::memset(dest + n, ' ', len - n);
      for (int j = 1; j < r; ++j) std::memcpy(text_at(t, k + j), dest, len);
    }
    if (!ends_value(in.peek()) || in.peek() == '\'' || in.peek() == '"')
      return fail(kNmlBadValue, "separator expected after the text for %s", t.item->name);
    return kNmlOk;
  }

  // An undelimited value `v` repeated r times from element k on.
  int value(const Target& t, int k, int r, const char* v) {
    const NamelistItem& it = *t.item;
    switch (it.kind) {
      case NmlKind::Integer: {
        int x;
        if (!parse_int(v, &x)) return fail(kNmlBadValue, "'%s' is not an integer value for %s", v, it.name);
        if (stores(t))
          for (int j = 0; j < r; ++j) static_cast<int*>(it.address)[t.first - 1 + (k + j) * t.stride] = x;
        return kNmlOk;
      }
      case NmlKind::Real: {
        float x;
        if (!parse_real(v, &x)) return fail(kNmlBadValue, "'%s' is not a real value for %s", v, it.name);
        if (stores(t))
          for (int j = 0; j < r; ++j) static_cast<float*>(it.address)[t.first - 1 + (k + j) * t.stride] = x;
        return kNmlOk;
      }
      case NmlKind::Text: {
        // Fortran runtimes take an undelimited text only where it cannot
        // be a name: starting with a digit.
        if (!std::isdigit(static_cast<unsigned char>(v[0])))
          return fail(kNmlBadValue, "the text for %s must be in quotes", it.name);
        if (stores(t)) {
          int len = t.to - t.from + 1;
          int n = static_cast<int>(std::strlen(v));
          for (int j = 0; j < r; ++j) {
            char* dest = text_at(t, k + j);
            std::memset(dest, ' ', len);
            std::memcpy(dest, v, n < len ? n : len);
          }
        }
        return kNmlOk;
      }
    }
    return kNmlOk;
  }

  // The values after "name =", up to the next name or the group's end.
  int values(const Target& t) {
    int k = 0;            // elements taken
    bool filled = false;  // the current value slot holds a value
    char tok[kMaxToken + 1];
    for (;;) {
      skip_blanks();
      int c = in.peek();
      if (c == ',' || c == ';') {
        in.get();
        if (!filled && k < t.n) ++k;  // a null value leaves its element as it is
        filled = false;
        continue;
      }
      if (c == kEof || c == '/' || c == '$' || c == '&') return kNmlOk;
      if (c == '\'' || c == '"') {
        if (t.item->kind != NmlKind::Text) return fail(kNmlBadValue, "%s takes a number, not a text", t.item->name);
        if (k >= t.n) return fail(kNmlTooMany, "too many values for %s", t.item->name);
        in.get();
        int st = quoted(c, t, k, 1);
        if (st != kNmlOk) return st;
        ++k;
        filled = true;
        continue;
      }
      if (std::isalpha(c) || c == '_') {
        read_word();
        float dummy;
        if (t.item->kind == NmlKind::Real && !long_word && special_real(word, &dummy)) {
          std::strcpy(tok, word);
        } else {
          have_name = true;  // the next object's name ends this list
          return kNmlOk;
        }
      } else {
        int n = 0;
        while (!ends_value(c = in.get())) {
          if (n == kMaxToken) return fail(kNmlBadValue, "value for %s is too long", t.item->name);
          tok[n++] = static_cast<char>(c);
        }
        in.unget(c);
        tok[n] = 0;
        if (n == 0) {
          char b[16];
          return fail(kNmlSyntax, "unexpected %s in the values of %s", shown(c, b), t.item->name);
        }
      }
      // r*value and r* (r null values).
      int r = 1;
      const char* v = tok;
      const char* star = std::strchr(tok, '*');
      if (star != nullptr) {
        r = 0;
        for (const char* p = tok; p < star; ++p) {
          if (!std::isdigit(static_cast<unsigned char>(*p))) return fail(kNmlBadValue, "bad repeat count '%s' for %s", tok, t.item->name);
          r = r * 10 + (*p - '0');
          if (r > 100000000) r = 100000000;
        }
        if (star == tok) return fail(kNmlBadValue, "bad repeat count '%s' for %s", tok, t.item->name);
        if (r == 0) return fail(kNmlBadValue, "zero repeat count for %s", t.item->name);
        v = star + 1;
      }
      if (k + r > t.n) return fail(kNmlTooMany, "too many values for %s", t.item->name);
      int st = kNmlOk;
      int q = in.peek();
      if (*v == 0 && star != nullptr && (q == '\'' || q == '"')) {
        if (t.item->kind != NmlKind::Text) return fail(kNmlBadValue, "%s takes a number, not a text", t.item->name);
        in.get();
        st = quoted(q, t, k, r);
      } else if (*v != 0) {
        st = value(t, k, r, v);
      }
      if (st != kNmlOk) return st;
      k += r;
      filled = true;
    }
  }

  int object() {
    const NamelistItem* it = lookup(word);
    if (it == nullptr) return fail(kNmlUnknownName, "unknown name '%s' in group %s", word, group);
    Target t{it, 1, 1, it->count, 1, it->kind == NmlKind::Text ? it->length : 1};
    int c = in.get();
    if (c == '(') {
      int st = subscript(t);
      if (st != kNmlOk) return st;
      c = in.get();
    }
    in.unget(c);
    skip_blanks();
    if (in.get() != '=') return fail(kNmlSyntax, "'=' expected after %s", it->name);
    return values(t);
  }

  int run() {
    int st = find_group();
    if (st != kNmlOk) return st;
    for (;;) {
      if (!have_name) {
        skip_blanks();
        int c = in.get();
        if (c == ',' || c == ';') continue;
        if (c == kEof) return fail(kNmlUnterminated, "group %s is not ended by '/' or '$end'", group);
        if (c == '/') return kNmlOk;
        if (c == '$' || c == '&') {
          read_word();
          if ((c == '$' && word[0] == 0) || (!long_word && same_name(word, "end"))) return kNmlOk;
          return fail(kNmlSyntax, "'%c%s' inside group %s", c, word, group);
        }
        if (!std::isalpha(c)) {
          char b[16];
          return fail(kNmlSyntax, "unexpected %s where a name is expected", shown(c, b));
        }
        in.unget(c);
        read_word();
      }
      have_name = false;
      st = object();
      if (st != kNmlOk) return st;
    }
  }
};

int read_source(Source& in, bool store, const char* group, const NamelistItem* items,
                int nitems, NamelistError* err) {
  Reader r{in, group, items, nitems, store, err, {}};
  return r.run();
}

}  // namespace

int namelist_read(const char* text, std::size_t size, const char* group,
                  const NamelistItem* items, int nitems, NamelistError* err) {
  if (err != nullptr) *err = NamelistError{};
  Source check;
  check.buf = reinterpret_cast<const unsigned char*>(text);
  check.size = text != nullptr ? size : 0;
  int st = read_source(check, false, group, items, nitems, err);
  if (st != kNmlOk) return st;
  Source assign;
  assign.buf = check.buf;
  assign.size = check.size;
  return read_source(assign, true, group, items, nitems, err);
}

int namelist_read_file(const char* path, const char* group, const NamelistItem* items,
                       int nitems, NamelistError* err) {
  if (err != nullptr) *err = NamelistError{};
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) {
    if (err != nullptr) {
      err->status = kNmlOpen;
      std::snprintf(err->message, sizeof err->message, "cannot open %s", path);
    }
    return kNmlOpen;
  }
  Source check;
  check.file = f;
  int st = read_source(check, false, group, items, nitems, err);
  if (st == kNmlOk || std::ferror(f)) {
    if (std::ferror(f) || std::fseek(f, 0, SEEK_SET) != 0) {
      st = kNmlOpen;
      if (err != nullptr) {
        err->status = kNmlOpen;
        std::snprintf(err->message, sizeof err->message, "cannot read %s", path);
      }
    } else {
      Source assign;
      assign.file = f;
      st = read_source(assign, true, group, items, nitems, err);
    }
  }
  std::fclose(f);
  return st;
}

}  // namespace fortran
