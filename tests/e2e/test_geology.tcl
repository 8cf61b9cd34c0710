# Geology overlays as a user draws them: the Geology button and its dialog,
# a geology file and a cross-section file of our own, the redraw at Clear
# after the files change, blank names, a missing file and a malformed line.
source [file join [file dirname [info script]] driver.tcl]

# One (3A5,2F10.4) record.
proc geo {label den sus x1 x2} {
    format "%-5.5s%-5.5s%-5.5s%10.4f%10.4f\n" $label $den $sus $x1 $x2
}

# Label, density and susceptibility texts with Tcl's special characters.
set lbl "\[\$\]\{\\"
set den "\"x\"\}"
set sus "\$a"
set geology [geo $lbl $den $sus 20 24][geo left 2.0 .01 -9 -2][geo edge 2.7 .02 -3 5][geo dyke 3.0 .05 30 30]
set section "10 1 1\n15 2 1\n20 1.5 1\n25 3 2\n35 4 2\n"
e2e::start -files [list a.geo $geology a.sec $section]
e2e::startup startx 0 delx 1 nobs 41

# What the overlays drew: the light gray lines as {x1 y1 x2 y2}, and the
# texts in creation order as {text x colour}.
proc gray {} {
    e2e::send {lmap i [.f.c find all] {
        if {[.f.c type $i] ne "line" || [.f.c itemcget $i -fill] ne "LightGray"} continue
        .f.c coords $i
    }}
}
proc texts {} {
    e2e::send {lmap i [.f.c find all] {
        if {[.f.c type $i] ne "text"} continue
        list [.f.c itemcget $i -text] [lindex [.f.c coords $i] 0] [.f.c itemcget $i -fill]
    }}
}
# The letters of the vertical label at canvas x.
proc label_at {x} {
    set s ""
    foreach t [texts] {
        lassign $t text tx colour
        if {$colour eq "white" && abs($tx - $x) <= 1 && [string length $text] <= 1} { append s $text }
    }
    return $s
}
proc geology_dialog {geo sect} {
    e2e::invoke .f.bf1.b105
    e2e::answer_dialog [list 1 $geo 2 $sect]
}
proc clear {} {
    e2e::invoke .f.bf1.b106
    e2e::wait_until {expr {[llength [.f.c find all]] > 0}}
}

e2e::test "the Geology button draws the geology and cross-section files" {
    e2e::expect "Geology Files" [geology_dialog a.geo a.sec]
    e2e::wait_until {expr {[llength [.f.c find withtag all]] > 0}}
    e2e::expect "Quarne - " [string range [e2e::title] 0 8] "title"
    set lines [gray]
    # 20 and 24, the straddling record's -3 and 5, the single line at 30
    # twice; the record wholly left of the view is skipped. Then the section:
    # a polyline of three points (two segments) and one of two (one segment).
    e2e::expect 9 [llength $lines] "gray lines: $lines"
    set xs [lmap l [lrange $lines 0 5] {lindex $l 0}]
    e2e::expect 1 [expr {[lindex $xs 0] < [lindex $xs 1] && [lindex $xs 2] < [lindex $xs 3]
                         && [lindex $xs 4] == [lindex $xs 5]}] "geology lines at their distances: $xs"
    lassign $xs a b c d
    e2e::expect 1 [expr {abs(($d - $c) / ($b - $a) - 2.0) < 0.05}] "the straddling record is drawn whole: $xs"
    foreach l [lrange $lines 0 5] {
        lassign $l x1 y1 x2 y2
        e2e::expect 1 [expr {$x1 == $x2 && $y1 < $y2}] "vertical, downward: $l"
    }
    lassign [lrange $lines 6 8] s1 s2 s3
    e2e::expect [lrange $s1 2 3] [lrange $s2 0 1] "the first polyline is joined"
    e2e::expect 0 [expr {[lrange $s2 2 3] eq [lrange $s3 0 1]}] "the second polyline starts apart"
    # Labels shown as written, brackets, dollars, braces, backslash and quotes.
    set mid [expr {([lindex $xs 0] + [lindex $xs 1]) / 2}]
    e2e::expect $::lbl [label_at $mid] "vertical label"
    set shown {}
    foreach t [texts] {
        lassign $t text x colour
        if {abs($x - $mid) <= 1 && $colour ne "white"} { lappend shown [string trimright $text] $colour }
    }
    e2e::expect [list $::den DeepSkyBlue $::sus DarkOrange1] $shown "density and susceptibility"
}

e2e::test "edits to the files show after Clear; a malformed line stops that file only" {
    set f [open [file join [e2e::dir] a.geo] w]
    puts -nonewline $f "[geo one 1 1 10 10][string replace [geo two 1 1 11 12] 18 18 x][geo three 1 1 14 14]"
    close $f
    set f [open [file join [e2e::dir] a.sec] w]
    puts -nonewline $f "10 1 1\n12 1 1\n"
    close $f
    clear
    set lines [gray]
    e2e::expect 3 [llength $lines] "two lines of the first record and one segment: $lines"
    e2e::expect one [label_at [lindex $lines 0 0]] "the label of the record before the stop"
    # A single point draws nothing.
    set f [open [file join [e2e::dir] a.sec] w]
    puts -nonewline $f "10 1 1\n"
    close $f
    clear
    e2e::expect 2 [llength [gray]] "one point draws nothing"
}

e2e::test "a missing file is named in a message; the other file is still drawn" {
    geology_dialog {missing [x] $y.geo} a.sec
    set text [e2e::answer_box OK]
    e2e::expect {Cannot open the geology file missing [x] $y.geo} $text
    e2e::wait_until {expr {[grab current .] eq ""}}
    set f [open [file join [e2e::dir] a.sec] w]
    puts -nonewline $f "10 1 1\n12 1 1\n"
    close $f
    clear
    e2e::expect 1 [llength [gray]] "the section without a message at Clear"
    e2e::expect {} [e2e::send {grab current .}] "no message at Clear"
}

e2e::test "blank names and Clear remove both overlays" {
    geology_dialog a.geo a.sec
    e2e::wait_until {expr {[llength [.f.c find all]] > 0}}
    e2e::expect 1 [expr {[llength [gray]] > 0}] "drawn"
    geology_dialog { } { }
    clear
    e2e::expect {} [gray] "removed"
}

e2e::finish
