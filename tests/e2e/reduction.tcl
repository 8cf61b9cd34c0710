# The reduction to the pole of a profile in double precision, the program's
# steps written out again for the end-to-end tests: the mean removed, the
# record extended to a power of two by Burg's 16-term prediction forward and
# backward, clipped to the data's range, transformed, multiplied by
# 1 / (s - i c)^2 and transformed back.

namespace eval reduction {}

proc reduction::record {a} {
    set n [llength $a]
    set lc 2
    while {$lc <= $n + $n / 2 && $lc < 4096} { set lc [expr {$lc * 2}] }
    set mean 0.0
    foreach v $a { set mean [expr {$mean + $v}] }
    set mean [expr {$mean / $n}]
    set lo [expr {[tcl::mathfunc::min {*}$a] - $mean}]
    set hi [expr {[tcl::mathfunc::max {*}$a] - $mean}]
    set x {}
    foreach v $a { lappend x [expr {$v - $mean}] }
    lappend x {*}[lrepeat [expr {$lc - $n}] 0.0]
    set f $a
    set b $a
    set w [lrepeat 16 0.0]
    lset w 0 1.0
    set m 1
    for {set k 1} {$k < 16} {incr k} {
        set num 0.0
        set den 0.0
        for {set i $k} {$i < $n} {incr i} {
            set fi [lindex $f $i]
            set bi [lindex $b [expr {$i - $k}]]
            set num [expr {$num + $fi * $bi}]
            set den [expr {$den + $fi * $fi + $bi * $bi}]
        }
        if {$den == 0.0} break
        set r [expr {-2.0 * $num / $den}]
        for {set i $k} {$i < $n} {incr i} {
            set fi [lindex $f $i]
            set bi [lindex $b [expr {$i - $k}]]
            lset f $i [expr {$fi + $r * $bi}]
            lset b [expr {$i - $k}] [expr {$bi + $r * $fi}]
        }
        set old $w
        for {set j 0} {$j <= $k} {incr j} {
            lset w $j [expr {[lindex $old $j] + $r * [lindex $old [expr {$k - $j}]]}]
        }
        set m [expr {$k + 1}]
    }
    set gap [expr {$lc - $n}]
    for {set s 0} {$s < ($gap + 1) / 2} {incr s} {
        set i [expr {$n + $s}]
        set p 0.0
        for {set k 1} {$k < $m} {incr k} {
            set p [expr {$p + [lindex $w $k] * [lindex $x [expr {$i - $k}]]}]
        }
        lset x $i [expr {-$p}]
        set j [expr {$lc - 1 - $s}]
        if {$j != $i} {
            set p 0.0
            for {set k 1} {$k < $m} {incr k} {
                set p [expr {$p + [lindex $w $k] * [lindex $x [expr {($j + $k) % $lc}]]}]
            }
            lset x $j [expr {-$p}]
        }
    }
    for {set i $n} {$i < $lc} {incr i} {
        lset x $i [expr {min($hi, max($lo, [lindex $x $i]))}]
    }
    return $x
}

# The field reduced to the pole at the samples of a (nT), for the field of
# inclination inc and declination dec on a profile of azimuth az (degrees).
proc reduction::topole {a inc dec az} {
    set n [llength $a]
    set x [record $a]
    set lc [llength $x]
    set d [expr {acos(-1.0) / 180.0}]
    set c [expr {cos($inc * $d) * cos(($az - $dec) * $d)}]
    set s [expr {sin($inc * $d)}]
    # 1 / (s - i c)^2 = (s + i c)^2 / (s^2 + c^2)^2
    set q [expr {($s * $s + $c * $c) ** 2}]
    set rr [expr {($s * $s - $c * $c) / $q}]
    set ri [expr {2.0 * $s * $c / $q}]
    set tw [expr {2.0 * acos(-1.0) / $lc}]
    set cs {}
    set sn {}
    for {set t 0} {$t < $lc} {incr t} {
        lappend cs [expr {cos($tw * $t)}]
        lappend sn [expr {sin($tw * $t)}]
    }
    # Spectrum for p >= 0 (exp(+i ...) forward); the rest is its conjugate.
    set re {}
    set im {}
    for {set k 0} {$k <= $lc / 2} {incr k} {
        set sr 0.0
        set si 0.0
        for {set j 0} {$j < $lc} {incr j} {
            set t [expr {($j * $k) % $lc}]
            set v [lindex $x $j]
            set sr [expr {$sr + $v * [lindex $cs $t]}]
            set si [expr {$si + $v * [lindex $sn $t]}]
        }
        lappend re [expr {$rr * $sr - $ri * $si}]
        lappend im [expr {$rr * $si + $ri * $sr}]
    }
    # Back with exp(-i ...), real part, both scales 1 / sqrt(lc).
    set out {}
    for {set j 0} {$j < $n} {incr j} {
        set v [lindex $re 0]
        for {set k 1} {$k < $lc / 2} {incr k} {
            set t [expr {($j * $k) % $lc}]
            set v [expr {$v + 2.0 * ([lindex $re $k] * [lindex $cs $t] + [lindex $im $k] * [lindex $sn $t])}]
        }
        set t [expr {($j * ($lc / 2)) % $lc}]
        set v [expr {$v + [lindex $re [expr {$lc / 2}]] * [lindex $cs $t] + [lindex $im [expr {$lc / 2}]] * [lindex $sn $t]}]
        lappend out [expr {$v / $lc}]
    }
    return $out
}
