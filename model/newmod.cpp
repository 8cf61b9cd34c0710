// newmod: an empty model whose file is ifile.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "dialog/dialog.h"
#include "model/modfile.h"
#include "dialog/dialog.h"
#include "model/workfiles.h"
#include "workspace/field.h"
#include "workspace/workspace.h"

void newmod() {
  // Every early return below leaves iopn at 0, although the body properties and corner lists are
  // already cleared by then.
  model.iopn = 0;
  for (int i = 1; i <= maxbod; ++i) {
    model1.rho(i) = model1.sus(i) = 0.0f;
    model1.pl(i, 1) = model1.pl(i, 2) = 0.0f;
    model1.rem(i, 1) = model1.rem(i, 2) = model1.rem(i, 3) = 0.0f;
  }
  for (int i = 1; i <= maxlist; ++i) vertx.ncrn(i) = vertx.loca(i) = 0;
  if (fieldblank(model.ifile, 80)) return;

  char name[81];
  ifilename(name);
  if (isworkfile(name)) {
    infobox(kworkfilemsg);
    return;
  }
  // O_EXCL makes the open fail on an existing file instead of opening it, so its contents are
  // intact while the user is asked.
  const int fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd >= 0) {
    ::close(fd);  // stays empty until writemod fills it
  } else {
    struct stat st;
    // errno is tested first because stat may change it. Only an existing regular file gets as far
    // as the question; a folder or device is refused.
    if (errno != EEXIST || ::stat(name, &st) != 0 || !S_ISREG(st.st_mode)) {
      infobox("error opening model file");
      return;
    }
    if (gvmessagebox("Quarne", "The model file exists, OK to overwrite?", 5, 3, 1) != 7) return;
  }
  bodclose(true);
  corclose();
  coropen();
  bodnew();
  model.nbod = 0;
  model.ncor = 0;
  model.ibod = 0;
  // Set last, after the work files are set up for the empty model.
  model.iopn = 1;
}
