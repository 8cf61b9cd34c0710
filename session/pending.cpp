// Operations of this folder that are not built yet: each says so in a notice
// until the work that builds it replaces its line here with a real definition.
#include "session/operations.h"

#include "dialog/dialog.h"

