// Running quarne-depth as a user does: a command line in a fresh working
// directory, its exit status, standard output and standard error.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace runnertest {

inline std::string slurp(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void spit(const std::string& name, const std::string& text) {
  std::ofstream f(name, std::ios::binary);
  f << text;
}

struct Ran {
  int status = -1;
  std::string out, err;
};

// Runs quarne-depth with args (a shell word list) in the current directory.
inline Ran quarnedepth(const std::string& args) {
  Ran r;
  std::string cmd = std::string(QUARNE_DEPTH_BIN) + " " + args + " >run.out 2>run.err";
  int s = std::system(cmd.c_str());
  r.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  r.out = slurp("run.out");
  r.err = slurp("run.err");
  return r;
}

// The lines of a text.
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string l;
  while (std::getline(in, l)) out.push_back(l);
  return out;
}

}  // namespace runnertest
