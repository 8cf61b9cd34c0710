# Window waits for its rubber band while the menus stay live. A user who
# presses Window and then runs another operation with a dialog (Upcont, whose
# OK writes the same result variables the box is reported in) must still get
# the zoom of the box dragged afterwards, not one made of dialog values; and a
# Window pressed twice zooms once per box.
source [file join [file dirname [info script]] driver.tcl]

set files {}
foreach name {quarne.prm magnetic.mag gravity.grv} {
    lappend files $name [e2e::source_file examples/$name]
}
e2e::start -files $files

# The distance labels under the profile window, left to right.
proc distances {} {
    e2e::send {
        set r {}
        foreach i [.f.c find all] {
            if {[.f.c type $i] ne "text"} continue
            lassign [.f.c coords $i] x y
            set t [.f.c itemcget $i -text]
            if {$y > 182 && $y < 200 && [string is double -strict $t]} { lappend r [list $x $t] }
        }
        lmap p [lsort -real -index 0 $r] {lindex $p 1}
    }
}

proc waiting {} { e2e::send {expr {[bind .f.c <ButtonRelease-1>] ne ""}} }

# Drags a box while Window waits and returns once the redraw is done.
proc box {x1 y1 x2 y2} {
    set last [lindex [e2e::send {.f.c find all}] end]
    e2e::drag $x1 $y1 $x2 $y2 6
    e2e::wait_until "expr {\[lindex \[.f.c find all\] 0\] > $last}" 30
    e2e::wait_until {expr {[llength [.f.c find all]] > 1000}} 30
}

e2e::startup command quarne.prm
e2e::wait_until {expr {[llength [.f.c find all]] > 1000}} 30
set start [distances]

e2e::test "a dialog answered while Window waits leaves the view and the wait alone" {
    e2e::expect {0 30} [list [lindex $start 0] [lindex $start end]] "distance range at the start"
    e2e::invoke .f.bf1.b103
    e2e::wait_until {expr {[bind .f.c <ButtonRelease-1>] ne ""}}
    e2e::invoke .f.bf1.b102
    e2e::wait_window .f.bf3
    e2e::invoke .f.bf3.b303
    e2e::wait_window .f.bf6
    e2e::invoke .f.bf6.b601
    e2e::expect "Upward Continuation" [e2e::answer_dialog {1 0.5}]
    e2e::wait_until {expr {[winfo ismapped .f.bf3] && [grab current .] eq ""}}
    e2e::send update
    e2e::expect 1 [waiting] "Window still waits for its box"
    e2e::expect $start [distances] "distance labels after Upcont"
    # The box from pixel 200 to 400 of the 550-pixel model window (30 km).
    box 200 250 400 330
    set d [distances]
    if {abs([lindex $d 0] - 7.8) > 0.2 || abs([lindex $d end] - 18.7) > 0.2} {
        e2e::fail "distance labels $d are not those of the box (7.8 to 18.7 km)"
    }
    e2e::expect 0 [waiting] "the wait ended with the box"
    e2e::invoke .f.bf3.b307
    e2e::wait_window .f.bf1
    set last [lindex [e2e::send {.f.c find all}] end]
    e2e::invoke .f.bf1.b104
    e2e::wait_until "expr {\[lindex \[.f.c find all\] 0\] > $last}" 30
    e2e::wait_until {expr {[llength [.f.c find all]] > 1000}} 30
    e2e::expect $start [distances] "after Reset"
}

e2e::test "Window pressed twice: each box zooms once, the first wait goes on" {
    e2e::invoke .f.bf1.b103
    e2e::wait_until {expr {[bind .f.c <ButtonRelease-1>] ne ""}}
    e2e::invoke .f.bf1.b103
    e2e::send update
    # The second Window's box: 0 to 30 km becomes about 7.8 to 18.7 km.
    box 200 250 400 330
    set once [distances]
    if {abs([lindex $once 0] - 7.8) > 0.2} { e2e::fail "first box: distance labels $once" }
    e2e::expect 1 [waiting] "the first Window still waits"
    # Its box zooms the 7.8 to 18.7 km view again: to about 10.6 to 14.5 km.
    box 200 250 400 330
    set twice [distances]
    if {abs([lindex $twice 0] - 10.6) > 0.2 || abs([lindex $twice end] - 14.5) > 0.2} { e2e::fail "second box: distance labels $twice" }
    e2e::expect 0 [waiting] "no wait left"
    e2e::expect {} [e2e::post_errors] "errors"
}

e2e::finish
