// The depth methods of the command-line runner: each method's dialog values
// as options (named like the dialog's fields, checked against the dialog's
// rows, starting from the dialog's first-use defaults), and the run of a
// method on the profile in the workspace, handing its records to a sink.
// Nothing here draws: the runs call the methods' computations, the same the
// buttons call before they draw.
#pragma once
#include <cstdio>

#include "depth/record.h"
#include "workspace/profiles.h"

namespace runner {

// Where a run's records go, in the order the method gives them.
class Sink {
 public:
  virtual ~Sink() = default;
  virtual void put(const depth::Solution& s) = 0;
};

// One option of a method: a dialog field.
enum class OptKind { integer, real, choice };
struct Choice {
  const char* word;  // what the option takes (the radio button's label, shortened)
  int value;         // the value the dialog's radio button sets
};
struct Option {
  const char* name;       // without the leading "--"
  const char* proc;       // the dialog procedure whose row checks it
  int row;                // gvResult<row> of that dialog
  OptKind kind;
  void* value;            // int* or float* into the method's kept dialog values
  const Choice* choices;  // choice: the words taken, ending in {nullptr, 0}
  const char* help;       // one line for --help
  void (*given)() = nullptr;  // called once the option has set its value
  const char* shown = nullptr;  // the default as --help tells it, when not the value
};

struct MethodEntry {
  const char* name;        // as given to --method: "euler", "msw", ...
  const char* title;       // as the depth menu names it
  const Option* options;   // ending in a {nullptr} entry
  // Runs the method on profile p of the workspace: the run's description
  // lines go to the print area, its records to out. Returns "" or why the
  // run could not be made.
  const char* (*run)(Profile& p, Sink& out);
};

// Every method the runner has, ending in {nullptr}.
const MethodEntry* methods();
const MethodEntry* findmethod(const char* name);

// Sets option `o` from text; "" or the refusal (the dialog row's message
// for a value outside its range, or a note that the text is no number or
// no choice).
const char* setoption(const Option& o, const char* text);

// The option's current value as text, for --help.
void optionvalue(const Option& o, char* out, int len);

}  // namespace runner
