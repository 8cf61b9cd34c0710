// quarne-depth: the depth methods over many profile files, without a
// window. The command file gives the Earth's field and the profile azimuth
// as at start-up; each method's options are its dialog's fields; the
// records are those Save writes to quarne.dep.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include "runner/methods.h"
#include "runner/workers.h"
#include "session/depfiles.h"
#include "session/namepd.h"
#include "workspace/field.h"
#include "workspace/workspace.h"

namespace {

using namespace runner;

// Prints the options from the method tables, so an option added there shows up here without a
// change. The defaults come from the variables setoption writes to; main calls this while parsing,
// before any value is applied, and so the first-use values are shown.
void usage(std::FILE* f) {
  std::fputs(
      "Usage: quarne-depth [options] -m METHOD [-m METHOD ...] PROFILE ...\n"
      "Runs depth methods on each profile file and writes the records that Save writes\n"
      "to quarne.dep: to standard output (the depth file's header line first, a line\n"
      "'# PROFILE  index = N  description' before each run's records), or with -o one\n"
      "PROFILE.dep (and PROFILE.log) per profile.\n\n"
      "Options:\n"
      "  -c, --command FILE     command file (NAMELIST group parms): efield, einc, edec,\n"
      "                         azmuth and vex are taken; the profile files it names are not\n"
      "  -m, --method NAME      run this method (again for more; they run in this order)\n"
      "  -g, --gravity          the profiles are gravity profiles (default: magnetic)\n"
      "  -o, --output DIR       one NAME.dep and NAME.log per profile in DIR\n"
      "  -j, --jobs N           profiles processed at once (default: the cores online)\n"
      "      --files-from FILE  further profile files, one name a line\n"
      "  -q, --quiet            no progress bar (it is shown only on a terminal)\n"
      "  -h, --help             this text\n\n"
      "Methods and their options (the dialog's fields; the default is the value the\n"
      "dialog opens with on its first use):\n",
      f);
  for (const MethodEntry* m = methods(); m->name != nullptr; ++m) {
    std::fprintf(f, "  %s (%s)\n", m->name, m->title);
    for (const Option* o = m->options; o->name != nullptr; ++o) {
      char value[80];
      optionvalue(*o, value, sizeof value);
      char arg[80];
      if (o->kind == OptKind::choice) {
        int n = 0;
        arg[0] = '\0';
        for (const Choice* c = o->choices; c->word != nullptr; ++c)
          n += std::snprintf(arg + n, sizeof arg - n, "%s%s", c == o->choices ? "" : "|",
                             c->word);
      } else {
        std::snprintf(arg, sizeof arg, "%s", o->kind == OptKind::integer ? "N" : "X");
      }
      std::fprintf(f, "      --%s %s\n          %s (default %s)\n", o->name, arg, o->help,
                   value);
    }
  }
  std::fputs(
      "\nExit status: 0 when every profile was processed, 1 when a profile failed (one\n"
      "line on standard error for each; the others are processed), 2 for a usage error.\n",
      f);
}

// Ends the process with status 2, so it serves for usage errors found before runall starts.
[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "quarne-depth: %s\n", why.c_str());
  std::fputs("Try 'quarne-depth --help'.\n", stderr);
  std::exit(2);
}

// Searches the options of every method, not only of those chosen with -m, and returns null for an
// unknown name. The first match wins, so option names must differ between methods.
const Option* findoption(const char* name) {
  for (const MethodEntry* m = methods(); m->name != nullptr; ++m)
    for (const Option* o = m->options; o->name != nullptr; ++o)
      if (std::strcmp(o->name, name) == 0) return o;
  return nullptr;
}

}  // namespace

// Works in a fixed order: parse all arguments, check that there is a method and a profile, apply
// the method options, load the field through namepd, then hand the plan to runall.
int main(int argc, char** argv) {
  Plan plan;
  long cores = sysconf(_SC_NPROCESSORS_ONLN);
  // sysconf gives -1 when the count is not known; one job is used then.
  plan.jobs = cores > 0 ? static_cast<int>(cores) : 1;
  bool quiet = false;
  std::string command;
  struct Pending {
    const Option* o;
    std::string name, value;
  };
  // Method options wait here until parsing ends and are then applied in turn, so the last value
  // given for an option wins.
  std::vector<Pending> values;

  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    std::string value;
    bool inline_value = false;
    // A bare -- is too short for this and ends as an unknown option. --jobs=4 is split into the
    // name --jobs and the value 4.
    if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
      size_t eq = a.find('=');
      if (eq != std::string::npos) {
        value = a.substr(eq + 1);
        a.erase(eq);
        inline_value = true;
      }
    }
    // Returns the text after the equals sign or else the next argument, and moves i past it. That
    // argument may begin with a minus, so --euler-dimension -1 works.
    auto take = [&]() -> std::string {
      if (inline_value) return value;
      if (i + 1 >= argc) fail("option " + a + " needs a value");
      return argv[++i];
    };
    if (a == "-h" || a == "--help") {
      usage(stdout);
      return 0;
    } else if (a == "-c" || a == "--command") {
      command = take();
    } else if (a == "-m" || a == "--method") {
      std::string name = take();
      const MethodEntry* m = findmethod(name.c_str());
      if (m == nullptr) fail("unknown method " + name + " (--help lists them)");
      // A repeated method counts as a further run, and the test comes before the append, so
      // nmethods never passes 16.
      if (plan.batch.nmethods == 16) fail("at most 16 runs per profile");
      plan.batch.method[plan.batch.nmethods++] = m;
    } else if (a == "-g" || a == "--gravity") {
      plan.batch.code = kgrav;
    } else if (a == "-o" || a == "--output") {
      plan.outdir = take();
    } else if (a == "-j" || a == "--jobs") {
      std::string v = take();
      char* end = nullptr;
      long n = std::strtol(v.c_str(), &end, 10);
      // Refuses an empty value, text after the digits such as 4x, and numbers out of range; strtol
      // returns its extreme value on overflow, which the last tests catch.
      if (end == v.c_str() || *end != '\0' || n < 1 || n > 1024)
        fail("--jobs " + v + ": must be a number from 1 to 1024");
      plan.jobs = static_cast<int>(n);
    } else if (a == "--files-from") {
      std::string list = take();
      std::ifstream in(list);
      if (!in) fail("--files-from " + list + ": cannot be read");
      std::string line;
      while (std::getline(in, line))
        if (!line.empty()) plan.paths.push_back(line);
    } else if (a == "-q" || a == "--quiet") {
      quiet = true;
    } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
      const Option* o = findoption(a.c_str() + 2);
      if (o == nullptr) fail("unknown option " + a);
      values.push_back({o, a, take()});
    } else if (a.size() > 1 && a[0] == '-') {
      fail("unknown option " + a);
    } else {
      plan.paths.push_back(a);
    }
  }
  if (plan.batch.nmethods == 0) fail("no method given (-m METHOD; --help lists them)");
  if (plan.paths.empty()) fail("no profile file given");

  // Options after the methods' first-use defaults, in the order given.
  for (const Pending& p : values) {
    // An empty string means the value was stored; other text is the reason for the refusal.
    const char* why = setoption(*p.o, p.value.c_str());
    if (*why) fail(p.name + " " + p.value + ": " + why);
  }

  if (!command.empty()) {
    char cf[80];
    // The buffer holds 80 characters, so the length is checked before the copy.
    if (command.size() > 80) fail("--command " + command + ": the name is longer than 80 characters");
    fieldcopy(cf, 80, command.c_str(), static_cast<int>(command.size()));
    int status = namepd(cf);
    if (status == knamepdopen) fail("--command " + command + ": cannot be opened");
    if (status == knamepderror) fail("--command " + command + ": there is an error in the command file");
  } else {
    char none[80];
    fieldclear(none, 80);
    namepd(none);
  }

  if (!plan.outdir.empty()) {
    // All output names are compared before any run starts; insert reports false in second for a
    // name already present.
    std::set<std::string> names;
    for (const std::string& p : plan.paths)
      if (!names.insert(outname(plan.outdir, p, ".dep")).second)
        fail("two profiles would write " + outname(plan.outdir, p, ".dep"));
  } else {
    putdepheader(stdout);
  }
  plan.progress = !quiet && isatty(2);
  int failed = runall(plan);
  // Output is buffered, so a write error may show only at the flush; ferror also tells of an
  // earlier one. Either gives status 1 even when every profile succeeded.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fputs("quarne-depth: cannot write the standard output\n", stderr);
    return 1;
  }
  return failed > 0 ? 1 : 0;
}
