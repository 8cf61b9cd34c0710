// Serves the built-in files to Tcl through its virtual file system, so that
// `file exists`, `file readable`, `file size`, `open` and everything in Tcl and
// Tk that opens a file by name find them as if they lay on disk. The files are
// read straight from their bytes through a read-only channel type "builtin".
#include "host/builtin_fs.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "host/builtin_names.h"

namespace {

// Which names find a built-in file. Tcl hands a path to the file system as the
// script wrote it ("QUARNE.TCL", "quarne.hlp", "builtin:/console.tcl"), but
// a name it has resolved itself (file normalize, [file join [pwd] x], the file
// dialogs) arrives as an absolute path. So a name finds a built-in file when
//  - the name as written equals a built-in name (any letter case, "\" = "/"), or
//  - the name relative to the current directory does: leading "./" parts are
//    dropped, and so is the current directory and "/" in front of an absolute
//    name ("/work/run/Quarne.hlp" in /work/run finds quarne.hlp).
// The same name in any other directory ("/tmp/quarne.hlp", "../quarne.hlp") is
// a disk file.
EtFile* builtin_for_name(const char* name) {
  if (EtFile* f = FindBuiltinRecord(name)) return f;
  const char* rest = name;
  if (name[0] == '/') {
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd)) return nullptr;
    Tcl_DString utf;
    Tcl_ExternalToUtfDString(nullptr, cwd, -1, &utf);
    size_t n = static_cast<size_t>(Tcl_DStringLength(&utf));
    bool inside = n > 1 && std::strncmp(name, Tcl_DStringValue(&utf), n) == 0 && name[n] == '/';
    Tcl_DStringFree(&utf);
    if (!inside) return nullptr;
    rest = name + n + 1;
  }
  while (rest[0] == '.' && rest[1] == '/') {
    rest += 2;
    while (*rest == '/') rest++;
  }
  return rest == name ? nullptr : FindBuiltinRecord(rest);
}

EtFile* builtin_for_path(Tcl_Obj* pathPtr) { return builtin_for_name(Tcl_GetString(pathPtr)); }

// Read position in one opened built-in file.
struct BuiltinChannel {
  const char* zData;
  int nData;
  int iCur;
};

int builtin_close(ClientData instanceData, Tcl_Interp*) {
  Tcl_Free(static_cast<char*>(instanceData));
  return 0;
}

int builtin_input(ClientData instanceData, char* buf, int bufSize, int*) {
  BuiltinChannel* c = static_cast<BuiltinChannel*>(instanceData);
  int n = c->nData - c->iCur;
  if (n > bufSize) n = bufSize;
  if (n <= 0) return 0;
  std::memcpy(buf, c->zData + c->iCur, n);
  c->iCur += n;
  return n;
}

int builtin_output(ClientData, const char*, int, int*) { return 0; }

int builtin_seek(ClientData instanceData, long offset, int mode, int*) {
  BuiltinChannel* c = static_cast<BuiltinChannel*>(instanceData);
  long long base = mode == SEEK_CUR ? c->iCur : mode == SEEK_END ? c->nData : 0;
  long long at = base + offset;
  if (at < 0) at = 0;
  if (at > c->nData) at = c->nData;
  c->iCur = static_cast<int>(at);
  return c->iCur;
}

void builtin_watch(ClientData, int) {}

int builtin_handle(ClientData, int, ClientData*) { return TCL_ERROR; }

Tcl_ChannelType make_channel_type() {
  Tcl_ChannelType t;
  std::memset(&t, 0, sizeof t);
  t.typeName = "builtin";
  t.version = TCL_CHANNEL_VERSION_2;
  t.closeProc = builtin_close;
  t.inputProc = builtin_input;
  t.outputProc = builtin_output;
  t.seekProc = builtin_seek;
  t.watchProc = builtin_watch;
  t.getHandleProc = builtin_handle;
  return t;
}
const Tcl_ChannelType builtinChannelType = make_channel_type();

unsigned channelCounter = 1;

int fs_in_filesystem(Tcl_Obj* pathPtr, ClientData*) {
  return builtin_for_path(pathPtr) ? TCL_OK : -1;
}

int Et_FileStat(Tcl_Obj* pathPtr, Tcl_StatBuf* statPtr) {
  EtFile* f = builtin_for_path(pathPtr);
  if (!f) {
    Tcl_SetErrno(ENOENT);
    return -1;
  }
  std::memset(statPtr, 0, sizeof *statPtr);
  statPtr->st_mode = S_IRUSR;
  statPtr->st_size = f->nData;
  return 0;
}

int Et_FileAccess(Tcl_Obj* pathPtr, int mode) {
  if (mode & (W_OK | X_OK)) {
    // Writing and executing are questions for the disk.
    Tcl_DString native;
    Tcl_UtfToExternalDString(nullptr, Tcl_GetString(pathPtr), -1, &native);
    int r = access(Tcl_DStringValue(&native), mode);
    Tcl_DStringFree(&native);
    return r == 0 ? 0 : -1;
  }
  if (builtin_for_path(pathPtr)) return 0;
  Tcl_SetErrno(ENOENT);
  return -1;
}

Tcl_Channel Et_FileOpen(Tcl_Interp* interp, Tcl_Obj* pathPtr, int, int) {
  EtFile* f = builtin_for_path(pathPtr);
  BuiltinChannel* c = f ? reinterpret_cast<BuiltinChannel*>(Tcl_AttemptAlloc(sizeof(BuiltinChannel)))
                        : nullptr;
  if (!c) {
    Tcl_SetErrno(f ? ENOMEM : ENOENT);
    if (interp) {
      Tcl_SetObjResult(interp, Tcl_ObjPrintf("couldn't open \"%s\": %s", Tcl_GetString(pathPtr),
                                             Tcl_PosixError(interp)));
    }
    return nullptr;
  }
  c->zData = f->zData;
  c->nData = f->nData;
  c->iCur = 0;
  char name[40];
  std::snprintf(name, sizeof name, "etbi_%x_%x", static_cast<unsigned>(getpid()), channelCounter++);
  return Tcl_CreateChannel(&builtinChannelType, name, c, TCL_READABLE);
}

Tcl_Filesystem make_filesystem() {
  Tcl_Filesystem fs;
  std::memset(&fs, 0, sizeof fs);
  fs.typeName = "builtin";
  fs.structureLength = sizeof(Tcl_Filesystem);
  fs.version = TCL_FILESYSTEM_VERSION_1;
  fs.pathInFilesystemProc = fs_in_filesystem;
  fs.statProc = Et_FileStat;
  fs.accessProc = Et_FileAccess;
  fs.openFileChannelProc = Et_FileOpen;
  return fs;
}
const Tcl_Filesystem builtinFilesystem = make_filesystem();
bool registered = false;

}  // namespace

EtFile* FindBuiltinPath(const char* zName) { return builtin_for_name(zName); }

void Et_InstallFileHooks() {
  if (registered) return;
  registered = true;
  Tcl_FSRegister(nullptr, &builtinFilesystem);
}
