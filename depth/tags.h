// The 8-character tags of the solution record: the method (field 13), the
// profile (field 14) and the source model (field 15).
#pragma once

namespace depth {

namespace methodtag {
constexpr const char* msw = "     msw";
constexpr const char* euler = "   euler";
constexpr const char* exteul = "  exteul";
constexpr const char* ansig = "   ansig";
constexpr const char* hgrad = "   hgrad";
constexpr const char* locwav = "  locwav";
constexpr const char* autocor = " autocor";
constexpr const char* werner = "  werner";
}  // namespace methodtag

namespace modeltag {
constexpr const char* contact = " contact";
constexpr const char* sheet = "   sheet";
constexpr const char* line = "    line";
constexpr const char* point = "   point";
// The local-wavenumber method's classes between those.
constexpr const char* step = "    step";
constexpr const char* ribbon = "  ribbon";
constexpr const char* rod = "     rod";
}  // namespace modeltag

// Profile tag of a run's pen: 100 and 900 " psdogrv", 200, 201 and 1000
// "  upcont", 300 and 1100 "    grav", 400 and 1200 "     mag", 500 and 1300
// "  rtpmag", 600 and 1400 " psdomag"; the colour decides, so any pen of
// those colours has its tag. Blank for any other pen.
const char* pentag(int pen);

// Model tag of a run by its type: sheet-type runs are "   sheet" on
// magnetic-type and "    line" on gravity-type profiles, contact-type runs
// " contact" and "   sheet".
const char* runtarget(bool sheetrun, bool gravitytype);

}  // namespace depth
