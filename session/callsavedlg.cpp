// GvSave: the records of the latest depth run, appended from quarne.tmp to
// quarne.dep under the next save index, and the index with the run's two
// description lines in quarne.log.
//
// Each record is copied as text with only its index columns rewritten, so
// every other field stays exactly as the depth run wrote it (a read and a
// rewrite through REAL*4 could change the last digit of a long easting).
#include <sys/stat.h>

#include <cstdio>

#include "depth/record.h"
#include "depth/solfile.h"
#include "dialog/dialog.h"
#include "session/depfiles.h"
#include "session/operations.h"
#include "workspace/workspace.h"

namespace {

// The next line of f as a record: its first 136 characters, blank-padded;
// the rest of a longer line is passed over. False at the end of the file.
bool nextrecord(std::FILE* f, char (&rec)[depth::solreclen]) {
  int n = 0;
  int c;
  bool any = false;
  while ((c = std::getc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (n < depth::solreclen) rec[n++] = static_cast<char>(c);
  }
  if (!any) return false;
  for (int k = n; k < depth::solreclen; ++k) rec[k] = ' ';
  return true;
}

// Appends the records of quarne.tmp to quarne.dep; false when one could not
// be written.
bool copyrecords(std::FILE* tmp, int isoln) {
  char rec[depth::solreclen];
  while (nextrecord(tmp, rec))
    if (!depsave(rec, isoln)) return false;
  return true;
}

// The log entry of one Save: the index and the run's two description lines.
// A field no depth run has filled yet holds NULs: it is logged as blanks.
bool logrun(int isoln) { return logsave(isoln, print.string1, print.string2); }

}  // namespace

void callsavedlg() {
  // Only a plain file can end: a device or pipe in its place is not read
  // (opening a pipe would wait for a writer).
  struct stat st;
  if (::stat(depth::solname, &st) != 0) {
    infobox("There is nothing to save: no depth run has written quarne.tmp yet.");
    return;
  }
  std::FILE* tmp = S_ISREG(st.st_mode) ? std::fopen(depth::solname, "r") : nullptr;
  if (tmp == nullptr) {
    infobox("quarne.tmp cannot be read; nothing was saved.");
    return;
  }
  print.isoln = print.isoln + 1;
  const long mark = depmark();
  const bool copied = copyrecords(tmp, print.isoln);
  const bool readok = !std::ferror(tmp);
  std::fclose(tmp);
  if (!copied) {
    // Records half-written into quarne.dep would be read as a run: they are
    // taken back, and the run keeps no index.
    deprollback(mark);
    print.isoln = print.isoln - 1;
    infobox("The solutions could not be saved: quarne.dep cannot be written; "
            "it keeps the runs saved before.");
    return;
  }
  const bool logged = logrun(print.isoln);
  if (!readok) {
    infobox("quarne.tmp could not be read to its end; the records before the fault were saved.");
  } else if (!logged) {
    infobox("The solutions could not be saved: quarne.dep or quarne.log cannot be written.");
  }
}
