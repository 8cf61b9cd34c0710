# View control on the example data, driven as a user would: Window with the
# rubber band, Reset, Clear and ClrProf from the menus, each read back from
# the canvas.
source [file join [file dirname [info script]] driver.tcl]

e2e::start_example

# The whole picture: type, coordinates and colours of every item in order.
proc picture {} {
    e2e::send {
        set r {}
        foreach i [.f.c find all] {
            set t [.f.c type $i]
            set fill [.f.c itemcget $i -fill]
            set outline [expr {$t in {line text} ? "" : [.f.c itemcget $i -outline]}]
            set text [expr {$t eq "text" ? [.f.c itemcget $i -text] : ""}]
            lappend r [list $t [lmap c [.f.c coords $i] {expr {int($c)}}] $fill $outline $text]
        }
        set r
    }
}

# How many items of the picture now differ, place by place, from a picture
# taken before (a short answer for the log: a picture is thousands of items).
proc changes {before} {
    set now [picture]
    set n 0
    foreach a $before b $now {
        if {$a ne $b} { incr n }
    }
    return $n
}

# Diamonds (polygons) outlined in a colour: {x y} of each one's centre.
proc diamonds {pic colour} {
    set r {}
    foreach it $pic {
        lassign $it type coords fill outline
        if {$type eq "polygon" && $outline eq $colour} {
            lappend r [list [lindex $coords 0] [lindex $coords 3]]
        }
    }
    return $r
}

proc texts {pic} {
    set r {}
    foreach it $pic {
        lassign $it type coords fill outline text
        if {$type eq "text"} { lappend r [list $text {*}$coords] }
    }
    return $r
}

# Presses a menu button and waits until the canvas has been drawn anew
# (the item ids of a redraw are all new).
proc press {button} {
    set last [lindex [e2e::send {.f.c find all}] end]
    e2e::invoke $button
    e2e::wait_until "expr {\[lindex \[.f.c find all\] 0\] > $last}" 30
    e2e::wait_until {expr {[llength [.f.c find all]] > 1000}} 30
}

# A rubber-band drag after the Window button, until the redraw is done.
proc windowbox {x1 y1 x2 y2} {
    set last [lindex [e2e::send {.f.c find all}] end]
    e2e::invoke .f.bf1.b103
    e2e::wait_until {expr {[bind .f.c <ButtonPress-1>] ne ""}}
    e2e::drag $x1 $y1 $x2 $y2 6
    e2e::wait_until "expr {\[bind .f.c <ButtonPress-1>\] eq {} && \[lindex \[.f.c find all\] 0\] > $last}" 30
    e2e::wait_until {expr {[llength [.f.c find all]] > 1000}} 30
}

# Temporary linework, as a depth run or a calculation leaves it, drawn here
# straight onto the canvas.
proc redline {} {
    e2e::send {.f.c create line 20 30 400 300 -fill red}
    e2e::send {.f.c create oval 100 300 110 310 -outline cyan}
}

# The start-up with the example's command file, until the first display is
# drawn.
e2e::startup command quarne.prm
e2e::wait_until {string match "Quarne - *" [wm title .]} 30
e2e::wait_until {expr {[llength [.f.c find all]] > 1000}} 30
set start [picture]

e2e::test "Clear removes temporary linework and keeps the profiles and altitudes" {
    redline
    e2e::expect 1 [expr {[changes $start] > 0}] "temporary items drawn"
    press .f.bf1.b106
    e2e::expect 0 [changes $start] "picture after Clear: changed items"
    e2e::expect 602 [llength [diamonds $start DarkOrange1]] "magnetic diamonds"
    e2e::expect 402 [llength [diamonds $start DeepSkyBlue]] "gravity diamonds"
}

e2e::test "Window via the rubber band zooms to the box and puts its top at the section top" {
    set x1 200; set x2 400; set ytop 250
    windowbox $x1 $ytop $x2 330
    set zoomed [picture]
    e2e::expect {} [e2e::items box] "rubber band left on the canvas"
    # The model window is 8.6 inches (550.4 pixels) wide: the box's 200
    # pixels are stretched to it, both ways alike (exaggeration 1).
    set s [expr {550.4 / ($x2 - $x1)}]
    set before [diamonds $start DarkOrange1]
    set after [diamonds $zoomed DarkOrange1]
    e2e::expect [llength $before] [llength $after] "magnetic diamonds"
    set bad 0
    set checked 0
    foreach b $before a $after {
        lassign $b xb yb
        lassign $a xa ya
        if {$xb < $x1 || $xb > $x2} continue
        incr checked
        if {abs(($xa - 57.6) - ($xb - $x1) * $s) > 4} { incr bad }
        # The altitude diamonds (the section's): the box's top is y 240 now.
        if {$yb >= 240 && abs(($ya - 240) - ($yb - $ytop) * $s) > 4} { incr bad }
    }
    e2e::expect 1 [expr {$checked > 100}] "diamonds inside the box"
    e2e::expect 0 $bad "diamonds off the stretched positions"
}

e2e::test "Reset returns exactly to the start-up picture" {
    press .f.bf1.b104
    e2e::expect 0 [changes $start] "picture after Reset: changed items"
}

e2e::test "a window box over one gravity sample shows -10 to 10" {
    # A gravity diamond in the profile window; its neighbours lie 0.15 km
    # (about 2.75 pixels) away, so a box 2 pixels wide holds it alone.
    foreach d [diamonds $start DeepSkyBlue] {
        lassign $d x y
        if {$y < 200 && $x > 300} break
    }
    windowbox [expr {$x - 1}] 245 [expr {$x + 1}] 300
    set low 0; set high 0
    foreach t [texts [picture]] {
        lassign $t text tx ty
        if {$tx > 57} continue
        if {$text eq "-10" && abs($ty - 182) <= 1} { set low 1 }
        if {$text eq "10" && abs($ty - 19) <= 1} { set high 1 }
    }
    e2e::expect 1 $low "label -10 at the bottom of the profile window"
    e2e::expect 1 $high "label 10 at the top of the profile window"
    press .f.bf1.b104
    e2e::expect 0 [changes $start] "picture after Reset: changed items"
}

# Line segments of a colour on the canvas.
proc segments {colour} {
    e2e::send [list apply {{c} {
        set n 0
        foreach i [.f.c find all] {
            if {[.f.c type $i] eq "line" && [.f.c itemcget $i -fill] eq $c} { incr n }
        }
        return $n
    }} $colour]
}

proc wait_segments {colour count} {
    set deadline [expr {[clock seconds] + 30}]
    while {[segments $colour] != $count} {
        if {[clock seconds] > $deadline} { error "no $count $colour segments" }
        e2e::pause 50
    }
}

proc menu {button frame} {
    e2e::invoke $button
    e2e::wait_until [list winfo ismapped $frame]
}

e2e::test "derived profiles stay through Clear and Window; ClrProf removes them for good" {
    # The command file gives the Earth's field, so neither button asks for it.
    menu .f.bf1.b101 .f.bf2
    e2e::invoke .f.bf2.b202
    wait_segments DeepPink 300
    e2e::invoke .f.bf2.b204
    wait_segments purple 300
    menu .f.bf2.b208 .f.bf1
    redline
    press .f.bf1.b106
    e2e::expect 0 [segments red] "temporary line after Clear"
    e2e::expect 300 [segments DeepPink] "reduced to pole after Clear"
    e2e::expect 300 [segments purple] "pseudogravity after Clear"
    windowbox 200 250 400 330
    e2e::expect 300 [segments DeepPink] "reduced to pole after Window"
    press .f.bf1.b104
    e2e::expect 300 [segments purple] "pseudogravity after Reset"

    menu .f.bf1.b101 .f.bf2
    redline
    press .f.bf2.b206
    e2e::expect 0 [changes $start] "picture after ClrProf: changed items"
    press .f.bf2.b207
    e2e::expect 0 [changes $start] "picture after a later Clear: changed items"
    menu .f.bf2.b208 .f.bf1
}

e2e::finish
