/*
 * Picks the fixed 8-column profile and model tags of a record.
 */
#include "depth/tags.h"

namespace depth {

const char* pentag(int pen) {
  // Integer division drops the last two digits: 201 / 100 is 2, the case of pen 200.
  switch (pen / 100) {
    case 1:
    case 9:
      return " psdogrv";
    case 2:
    case 10:
      return "  upcont";
    case 3:
    case 11:
      return "    grav";
    case 4:
    case 12:
      return "     mag";
    case 5:
    case 13:
      return "  rtpmag";
    case 6:
    case 14:
      return " psdomag";
    default:
      // Blanks keep the field's 8 columns.
      return "        ";
  }
}

const char* runtarget(bool sheetrun, bool gravitytype) {
  if (sheetrun) return gravitytype ? modeltag::line : modeltag::sheet;
  return gravitytype ? modeltag::sheet : modeltag::contact;
}

}  // namespace depth
