# The canvas interactions the core waits on: the rubber-band box, the corner,
# body and swap picks, and the profile selection menu. The core starts them
# from an operation; here the driver starts the procedure itself and acts as
# the user while it waits.
source [file join [file dirname [info script]] driver.tcl]

proc results {args} {
    set r {}
    foreach n $args {
        lappend r [e2e::send [list set gvResult$n]]
    }
    return $r
}

e2e::start
e2e::startup

e2e::test "a box dragged from lower right to upper left gives left, right, top, bottom" {
    e2e::send {foreach n {1 2 3 4} {set gvResult$n unset}; unset -nocomplain ::done}
    e2e::post {BoxInit; set ::done 1}
    e2e::wait_until {expr {[bind .f.c <ButtonRelease-1>] ne ""}}

    # A press and release without motion draws nothing and goes on waiting.
    e2e::click 300 200
    e2e::wait_until {expr {[bind .f.c <ButtonRelease-1>] ne ""}}
    e2e::send update
    e2e::expect {0 {} {unset unset unset unset}} \
        [list [e2e::send {info exists ::done}] [e2e::items box] [results 1 2 3 4]] "click only"

    # While dragging, a gray rectangle follows the pointer.
    e2e::send {event generate .f.c <ButtonPress-1> -x 240 -y 300}
    e2e::send {event generate .f.c <B1-Motion> -x 150 -y 160 -state 256}
    e2e::send {event generate .f.c <B1-Motion> -x 12 -y 35 -state 256}
    set band [e2e::items box]
    e2e::expect 1 [llength $band] "one rubber band"
    e2e::expect {rectangle {12.0 35.0 240.0 300.0}} [lrange [lindex $band 0] 1 2]
    e2e::expect gray [e2e::itemcget box -outline]
    e2e::send {event generate .f.c <ButtonRelease-1> -x 12 -y 35}

    e2e::wait_until {info exists ::done}
    e2e::expect {12.0 240.0 35.0 300.0} [results 1 2 3 4]
    e2e::expect {} [e2e::items box] "rubber band removed"
    e2e::expect {} [e2e::send {list {*}[bind .f.c <ButtonPress-1>] {*}[bind .f.c <B1-Motion>] {*}[bind .f.c <ButtonRelease-1>]}] "bindings removed"
}

e2e::test "a box dragged with the driver's drag in the usual direction" {
    e2e::send {unset -nocomplain ::done}
    e2e::post {BoxInit; set ::done 1}
    e2e::wait_until {expr {[bind .f.c <ButtonRelease-1>] ne ""}}
    e2e::drag 100 50 400 420
    e2e::wait_until {info exists ::done}
    e2e::expect {100.0 400.0 50.0 420.0} [results 1 2 3 4]
}

e2e::test "PickCor: a click gives x and y in canvas pixels" {
    e2e::send {set gvResult1 none; set gvResult2 none; unset -nocomplain ::done}
    e2e::post {PickCor; set ::done 1}
    e2e::wait_until {expr {[bind .f.c <ButtonRelease-1>] ne ""}}
    e2e::expect {} [e2e::send {grab current}] "no grab during a pick"
    e2e::click 33 44
    e2e::wait_until {info exists ::done}
    e2e::expect {33 44} [results 1 2]
    e2e::expect GvNewBod [e2e::send {.f.bf5.b503 cget -command}]
    e2e::expect {} [e2e::send {bind .f.c <ButtonRelease-1>}]
}

e2e::test "PickCor: New Bod ends the pick with -1 and then gets its command back" {
    e2e::send {.f.bf1.b102 invoke; .f.bf3.b302 invoke}
    e2e::expect {.f.c .f.bf5} [e2e::send {pack slaves .f}]
    e2e::send {set gvResult1 7; set gvResult2 none; unset -nocomplain ::done}
    e2e::post {PickCor; set ::done 1}
    e2e::wait_until {expr {[bind .f.c <ButtonRelease-1>] ne ""}}
    e2e::send {.f.bf5.b503 invoke}
    e2e::wait_until {info exists ::done}
    e2e::expect {7 -1} [results 1 2] "x kept, y -1"
    e2e::expect GvNewBod [e2e::send {.f.bf5.b503 cget -command}]
    e2e::expect {} [e2e::send {bind .f.c <ButtonRelease-1>}]
    e2e::expect {.f.c .f.bf5} [e2e::send {pack slaves .f}] "menu unchanged"
    e2e::send {.f.bf5.b510 invoke; .f.bf3.b307 invoke}
}

e2e::test "PickBod: a click gives x and y and New Bod keeps its command" {
    e2e::send {unset -nocomplain ::done}
    e2e::post {PickBod; set ::done 1}
    e2e::wait_until {expr {[bind .f.c <ButtonRelease-1>] ne ""}}
    e2e::expect GvNewBod [e2e::send {.f.bf5.b503 cget -command}]
    e2e::click 250 130
    e2e::wait_until {info exists ::done}
    e2e::expect {250 130} [results 1 2]
    e2e::expect {} [e2e::send {bind .f.c <ButtonRelease-1>}]
}

e2e::test "swapdlg: Swap pressed again answers -1, a click answers x and y" {
    e2e::send {unset -nocomplain ::done}
    e2e::post {swapdlg; set ::done 1}
    e2e::wait_until {expr {[bind .f.c <ButtonRelease-1>] ne ""}}
    e2e::send {.f.bf3.b305 invoke}
    e2e::wait_until {info exists ::done}
    e2e::expect -1 [e2e::send {set gvResult2}]
    e2e::expect GvSwap [e2e::send {.f.bf3.b305 cget -command}]

    e2e::send {unset -nocomplain ::done}
    e2e::post {swapdlg; set ::done 1}
    e2e::wait_until {expr {[bind .f.c <ButtonRelease-1>] ne ""}}
    e2e::click 5 6
    e2e::wait_until {info exists ::done}
    e2e::expect {5 6} [results 1 2]
    e2e::expect GvSwap [e2e::send {.f.bf3.b305 cget -command}]
    e2e::expect {} [e2e::send {bind .f.c <ButtonRelease-1>}]
}

e2e::test "the profile selection menu stands in for the asking menu and answers the code" {
    # procedure, the menu it replaces, and the buttons that lead there
    set askers {
        selectdlg  .f.bf2 {.f.bf1.b101}
        selectdlg1 .f.bf3 {.f.bf1.b102}
        selectdlg2 .f.bf4 {.f.bf1.b102 .f.bf3.b301}
    }
    set choices {b601 1 1  b602 2 1  b603 3 1  b604 4 1  b605 5 1  b606 6 1  b607 0 0}
    # Record the order in which the two results are written.
    e2e::send {
        set ::order {}
        trace add variable gvResult1 write {apply {args {lappend ::order 1}}}
        trace add variable gvResult2 write {apply {args {lappend ::order 2}}}
    }
    foreach {procedure menu path} $askers {
        foreach b $path { e2e::send [list $b invoke] }
        foreach {button code chosen} $choices {
            e2e::send {set gvResult1 none; set gvResult2 none; set ::order {}; unset -nocomplain ::done}
            e2e::post [list apply {{p} {$p; set ::done 1}} $procedure]
            e2e::wait_until {expr {[pack slaves .f] eq {.f.c .f.bf6}}}
            e2e::expect y [dict get [e2e::send {pack info .f.bf6}] -fill] "fill of .f.bf6"
            e2e::expect 0 [e2e::send [list winfo ismapped $menu]] "$menu hidden"
            e2e::send [list .f.bf6.$button invoke]
            e2e::wait_until {info exists ::done}
            e2e::expect [list $code $chosen] [results 1 2] "$procedure $button"
            e2e::expect {1 2} [e2e::send {set ::order}] "gvResult1 before gvResult2"
            e2e::expect [list .f.c $menu] [e2e::send {pack slaves .f}] "$menu back"
            e2e::expect y [dict get [e2e::send [list pack info $menu]] -fill] "fill of $menu"
        }
        # back to the opening menu
        foreach b [lreverse $path] {
            set return [lindex [e2e::send [list pack slaves [lindex [e2e::send {pack slaves .f}] 1]]] end]
            e2e::send [list $return invoke]
        }
        e2e::expect {.f.c .f.bf1} [e2e::send {pack slaves .f}] "opening menu again"
    }
    e2e::expect {} [e2e::post_errors] "errors of the started procedures"
}

e2e::finish
