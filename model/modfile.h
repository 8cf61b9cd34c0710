// The MORVEL model file: reading it into the workspace (editmod), writing it
// from the work files (writemod), and starting an empty one (newmod). The
// file is model.ifile, an 80-character blank-padded name.
//
// A MORVEL model file holds one corner per line (distance and depth), the
// line ">> BODY SPECS", then for each body a property line and its corner
// numbers (model/modform.h has the number forms).
#pragma once

// Reads the model file into the workspace and builds the work files; iopn
// becomes 2. The file is read whole into a scratch copy first: a file that
// cannot be read, or that exceeds the capacities, is refused with a message,
// iopn stays 0 and the workspace and the work files are left as they were.
// The backup copy is written only for a file that has been read.
void editmod();

// Writes the model file from the work files and closes them; nothing when
// no model is open (iopn 0). iopn is not changed.
void writemod();

// Starts an empty model whose file is ifile (asking before an existing file
// is to be overwritten); iopn becomes 1, or stays 0 when the name is blank,
// the answer is No, or the file cannot be created.
void newmod();

// The model file name: ifile up to its first NUL, trailing blanks removed.
void ifilename(char (&name)[81]);

// The backup name of a model file: the name up to and including the first
// '.' of its last path component, then "bak"; a component without a '.'
// gives "bak" in the file's folder. lake.mod -> lake.bak, x.y.mod -> x.bak,
// model -> bak, dir/a.b/model -> dir/a.b/bak.
void bakname(char (&out)[84], const char* name);
