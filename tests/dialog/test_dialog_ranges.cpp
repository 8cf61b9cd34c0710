// Values that a written file's fixed-width field cannot hold are refused when
// the dialog is answered: the notice names the field and its range, the
// dialog opens again with the values it had, and Cancel leaves them so.
#include <cmath>
#include <string>

#include "dialog/dialog.h"
#include "dialog/dialog_rows.h"
#include "tests/dialog/test_dialog_fixture.h"

namespace {

class DialogRanges : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    eval("set ::boxes {}; proc tk_dialog {w title text args} {lappend ::boxes $text; return 0}");
  }
  // A dialog stand-in that gives the answers of each opening in turn (a list
  // of scripts) and records what it was preset with.
  void answers(const std::string& proc, const std::string& scripts) {
    eval("set ::opened {}; set ::answers " + scripts + "; proc " + proc +
         " {} {lappend ::opened [list $::gvResult1 $::gvResult2 $::gvResult3];"
         " eval [lindex $::answers 0]; set ::answers [lrange $::answers 1 end]}");
  }
};

TEST_F(DialogRanges, AnAzimuthThatCannotBeWrittenIsAskedAgain) {
  answers("pmagparmsdlg",
          "{{set ::gvResult3 -37714.5; set ::gvResult4 1} {set ::gvResult3 40; set ::gvResult4 1}}");
  float inc = 60, dec = 5, az = 30;
  int iret = 0;
  gvpmagparmsdlg(inc, dec, az, iret);
  EXPECT_EQ(eval("set ::boxes"), "{Profile Azimuth must be a number from -360 to 360.}");
  EXPECT_EQ(eval("llength $::opened"), "2");
  // Opened again with the values as they were, not with the refused one.
  EXPECT_EQ(eval("lindex $::opened 1"), "60.000000 5.000000 30.000000");
  EXPECT_EQ(iret, 1);
  EXPECT_EQ(az, 40.0f);
  EXPECT_EQ(inc, 60.0f);
}

TEST_F(DialogRanges, CancelAfterARefusalKeepsTheValues) {
  answers("eulerdlg", "{{set ::gvResult4 1000; set ::gvResult5 1} {set ::gvResult5 0}}");
  int mdim = 3, iwin = 11, iret = 0;
  float edim = 1, err = 2.5f;
  gveulerdlg(mdim, edim, iwin, err, iret);
  EXPECT_EQ(eval("set ::boxes"),
            "{Tolerance (zero for all solutions) must be a number from -99.9 to 999.9.}");
  EXPECT_EQ(iret, 0);
  EXPECT_EQ(err, 2.5f);
}

TEST_F(DialogRanges, ARefusedAnswerGivenForEverEndsAsCancel) {
  answers("magparmsdlg", "[lrepeat 100 {set ::gvResult2 91; set ::gvResult5 1}]");
  float f = 50000, inc = 60, dec = 0, az = 0;
  int iret = 1;
  gvmagparmsdlg(f, inc, dec, az, iret);
  EXPECT_EQ(iret, 0);
  EXPECT_EQ(inc, 60.0f);
  EXPECT_LT(std::stoi(eval("llength $::opened")), 100);
}

// Each ranged row accepts its ends and refuses just beyond them and
// non-finite values, with the message naming it.
TEST_F(DialogRanges, EveryRangeIsClosedAndRefusesWhatIsOutside) {
  int n = 0;
  const gvdlg::Dialog* const* all = gvdlg::everydialog(n);
  int ranged = 0;
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < all[i]->nrows; ++k) {
      const gvdlg::Row& r = all[i]->rows[k];
      if (r.lo > r.hi) continue;
      ++ranged;
      SCOPED_TRACE(std::string(all[i]->proc) + " " + r.label);
      EXPECT_STREQ(gvdlg::refusal(r, r.lo), "");
      EXPECT_STREQ(gvdlg::refusal(r, r.hi), "");
      const double d = std::fabs(r.hi - r.lo) * 1e-3 + 1e-3;
      EXPECT_NE(std::string(gvdlg::refusal(r, r.hi + d)).find(r.label), std::string::npos);
      EXPECT_NE(std::string(gvdlg::refusal(r, r.lo - d)), "");
      EXPECT_NE(std::string(gvdlg::refusal(r, NAN)), "");
      EXPECT_NE(std::string(gvdlg::refusal(r, INFINITY)), "");
    }
  EXPECT_GT(ranged, 0);
}

}  // namespace
