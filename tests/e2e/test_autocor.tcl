# Autocorrelation depths on the example profiles, as a user runs them: the
# DEPTH menu's Autocor button, the profile menu, the dialog with its
# defaults; the crossings appear on the canvas as "+" in the magnetic
# profile's bright and dark colours and in quarne.tmp, the last window pair's
# solutions in quarne.tm1; Save stores the run in quarne.dep and its two
# description lines in quarne.log. A convergence value the files cannot hold
# is refused with a message.
source [file join [file dirname [info script]] driver.tcl]

e2e::start_example
e2e::startup command quarne.prm

# The "+" markers on the canvas by colour, and how many of them repeat the
# colour and position of another.
proc pluses {colour} {
    e2e::send [list apply {{colour} {
        set n 0
        set same 0
        foreach i [.f.c find all] {
            if {[.f.c type $i] eq "text" && [.f.c itemcget $i -text] eq "+"
                    && [.f.c itemcget $i -fill] eq $colour} {
                incr n
                set at [.f.c coords $i]
                if {[info exists seen($at)]} { incr same }
                set seen($at) 1
            }
        }
        return [list $n $same]
    }} $colour]
}

proc autocor {values} {
    e2e::invoke .f.bf4.b406
    e2e::wait_window .f.bf6
    e2e::post {.f.bf6.b601 invoke}
    e2e::expect "Autocorrelation Solutions" [e2e::answer_dialog $values 30] "dialog"
}

e2e::test "the depth menu" {
    e2e::invoke .f.bf1.b102
    e2e::wait_window .f.bf3
    e2e::invoke .f.bf3.b301
    e2e::wait_window .f.bf4
}

e2e::test "Autocor with its defaults draws and writes the crossings" {
    autocor {}
    e2e::settle 60
    e2e::wait_until {winfo ismapped .f.bf4}
    set recs [e2e::filelines quarne.tmp]
    if {[llength $recs] == 0} { e2e::fail "no crossings" }
    set primary 0
    set secondary 0
    foreach r $recs {
        e2e::expect 136 [string length $r] "record length"
        e2e::expect " autocor     mag" [string range $r 112 127] "tags"
        e2e::expect " 1200" [string range $r 107 111] "index"
        set target [string range $r 128 135]
        if {$target eq " primary"} { incr primary } elseif {$target eq " secndry"} {
            incr secondary
        } else { e2e::fail "target $target" }
        # Along the example's coordinate table: 500 m east, 866 m north per km
        # (a float holds a northing of 6.7e6 to half a metre).
        set x [string trim [string range $r 0 11]]
        set y [string trim [string range $r 12 23]]
        set d [string trim [string range $r 24 35]]
        if {abs($x - (431250.0 + 500.0 * $d)) > 2.0} { e2e::fail "easting $x at $d" }
        if {abs($y - (6712400.0 + 866.0 * $d)) > 2.0} { e2e::fail "northing $y at $d" }
    }
    # Many crossings share a pixel: each pixel's marker is drawn once.
    lassign [pluses red] red redsame
    lassign [pluses DarkOrange1] orange orangesame
    if {$primary > 0 && $red == 0} { e2e::fail "no red markers for $primary primary crossings" }
    if {$secondary > 0 && $orange == 0} {
        e2e::fail "no orange markers for $secondary secondary crossings"
    }
    if {$red + $orange >= $primary + $secondary} {
        e2e::fail "$red red and $orange orange markers for [llength $recs] crossings"
    }
    e2e::expect {0 0} [list $redsame $orangesame] "markers repeating a marker of their colour"
    set scratch [e2e::filelines quarne.tm1]
    if {[llength $scratch] == 0} { e2e::fail "no per-window solutions in quarne.tm1" }
    foreach r $scratch { e2e::expect 136 [string length $r] "scratch record length" }
}

e2e::test "Save stores the run and its description lines" {
    set run [e2e::filelines quarne.tmp]
    e2e::invoke .f.bf4.b408
    e2e::settle
    e2e::expect {} [e2e::post_errors]
    set dep [e2e::filelines quarne.dep]
    e2e::expect [expr {1 + [llength $run]}] [llength $dep] "lines of quarne.dep"
    set differ 0
    set k 1
    foreach record $run {
        if {[lindex $dep $k] ne [string replace $record 107 111 [format %5d 1]]} { incr differ }
        incr k
    }
    e2e::expect 0 $differ "records of quarne.dep that are not the run's with index 1"
    set log [e2e::filelines quarne.log]
    e2e::expect {index =    1} [lindex $log 0]
    e2e::expect "  autocorrelation depths - observed magnetics" [string trimright [lindex $log 1]]
    e2e::expect "  min,max window =    7   29: primary,secondary converge =     1.000     1.000: subsample =    1" \
        [string trimright [lindex $log 2]]
}

e2e::test "a convergence value the files cannot hold is refused and asked again" {
    set before [e2e::filelines quarne.tmp]
    autocor {3 1e30}
    e2e::expect "Convergence for primary depths must be a number from -99999 to 999999." \
        [e2e::answer_box OK]
    e2e::wait_until {string match .dialog* [grab current .]}
    set w [e2e::send {grab current .}]
    e2e::expect 1.000000 [e2e::send {set ::gvResult3}] "the value before"
    e2e::post [list $w.controls.cancel invoke]
    e2e::wait_until {winfo ismapped .f.bf4}
    e2e::expect $before [e2e::filelines quarne.tmp] "quarne.tmp"
}

e2e::finish
