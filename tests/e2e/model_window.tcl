# Clicks in the model window for the model-editing scenarios, sourced after
# driver.tcl: transform reads the window's scale off the canvas, pixel and
# clickat turn model points into window pixels and clicks there, title_is
# waits for the window title; tomodelmenu and exitbutton go from the main
# menu to the model menu and from there to the Exit button.

namespace eval modelwindow {}

# Least-squares line through {value pixel} pairs: {offset pixels-per-unit}.
proc modelwindow::fitline {pairs} {
    set n [llength $pairs]
    set sv 0.0; set sp 0.0; set svv 0.0; set svp 0.0
    foreach {v p} [concat {*}$pairs] {
        set sv [expr {$sv + $v}]; set sp [expr {$sp + $p}]
        set svv [expr {$svv + $v * $v}]; set svp [expr {$svp + $v * $p}]
    }
    set b [expr {($n * $svp - $sv * $sp) / ($n * $svv - $sv * $sv)}]
    list [expr {($sp - $b * $sv) / $n}] $b
}

# The model window's transform as the canvas shows it: the distance labels
# of the profile window (the model window shares its horizontal scale) and
# the depth labels of the model window, each value at its first label, fitted
# by least squares. Sets ::tx (offset, pixels per unit), ::tz and ::inset.
proc transform {} {
    set labels [e2e::send {
        set r {}
        foreach i [.f.c find all] {
            if {[.f.c type $i] ne "text"} continue
            set t [.f.c itemcget $i -text]
            if {[string is double -strict $t]} { lappend r [list $t {*}[.f.c coords $i]] }
        }
        set r
    }]
    # The distance title separates the profile window's labels from the
    # model window's.
    set split [lindex [e2e::send {
        foreach i [.f.c find all] {
            if {[.f.c type $i] eq "text" && [.f.c itemcget $i -text] eq "Distance"} {
                return [.f.c coords $i]
            }
        }
    }] 1]
    set xs {}; set zs {}; set seenx {}; set seenz {}
    set left [lindex [lsort -real -index 1 $labels] 0 1]
    foreach l $labels {
        lassign $l v x y
        if {$x == $left} {
            if {$y > $split && $v ni $seenz} { lappend seenz $v; lappend zs [list $v $y] }
        } elseif {$y < $split && $v ni $seenx} {
            lappend seenx $v; lappend xs [list $v $x]
        }
    }
    if {[llength $xs] < 3 || [llength $zs] < 2} { error "no axis labels to fit: $labels" }
    set ::tx [modelwindow::fitline $xs]
    set ::tz [modelwindow::fitline $zs]
    # Window pixels are canvas pixels less the canvas's inset.
    set ::inset [e2e::send {.f.c canvasx 0}]
}

# The window pixel showing model point (x, z), and a click there.
proc pixel {x z} {
    lassign $::tx ax bx
    lassign $::tz az bz
    list [expr {round($ax + $bx * $x - $::inset)}] [expr {round($az + $bz * $z - $::inset)}]
}
proc clickat {x z} {
    lassign [pixel $x $z] px py
    e2e::click $px $py
}

# Waits for the title; a timeout says what the title and any box show.
proc title_is {pattern} {
    set wait "string match [list $pattern] \[string trimright \[wm title .\]\]"
    if {[catch {e2e::wait_until $wait} m]} {
        error "$m; the title is \"[e2e::title]\"; box: [e2e::send {
            if {[winfo exists .msg]} { .msg.msg cget -text }}]"
    }
}

# From the main menu to the EDITMOD menu (Model, then EditMod).
proc tomodelmenu {} {
    e2e::invoke .f.bf1.b102
    e2e::wait_window .f.bf3.b302
    e2e::invoke .f.bf3.b302
    e2e::wait_window .f.bf5.b509
}

# From the EDITMOD menu back to the main menu, and Exit pressed there.
proc exitbutton {} {
    e2e::invoke .f.bf5.b510
    e2e::wait_window .f.bf3.b307
    e2e::invoke .f.bf3.b307
    e2e::wait_window .f.bf1.b107
    e2e::invoke .f.bf1.b107
}
