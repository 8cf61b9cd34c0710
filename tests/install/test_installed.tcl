# What `cmake --install` puts into a prefix, and the installed Quarne started
# on the installed examples.
source [file join [file dirname [info script]] .. e2e driver.tcl]

set prefix [lindex $argv 1]
set examples [file join $prefix share quarne examples]

# The keys of a desktop entry's [Desktop Entry] group.
proc entry {path} {
    set keys {}
    foreach line [split [e2e::readfile $path] \n] {
        if {[regexp {^([A-Za-z]+)=(.*)$} $line -> k v]} { dict set keys $k $v }
    }
    return $keys
}

e2e::test "the programs, their menu entries and icons, and the examples" {
    foreach {program id} {Quarne quarne GvMenu gvmenu} {
        e2e::expect 1 [file executable [file join $prefix bin $program]] "bin/$program"
        set desktop [file join $prefix share applications $id.desktop]
        e2e::expect 1 [file exists $desktop] $desktop
        set keys [entry $desktop]
        e2e::expect [list Application $program $id false] \
            [lmap k {Type Exec Icon Terminal} {dict get $keys $k}] "$id.desktop"
        set icon [file join $prefix share icons hicolor 48x48 apps $id.png]
        e2e::expect "\x89PNG" [string range [e2e::readfile $icon] 0 3] "icon of $program"
        if {[auto_execok desktop-file-validate] ne ""} {
            e2e::expect 0 [catch {exec desktop-file-validate $desktop} out] "validated: $out"
        }
    }
    e2e::expect {example.mod gravity.grv magnetic.mag quarne.prm} \
        [lsort [lmap f [glob -directory $examples *] {file tail $f}]]
}

e2e::test "the installed Quarne starts on the installed examples" {
    set files {}
    foreach f [glob -directory $examples *] { lappend files [file tail $f] [e2e::readfile $f] }
    e2e::start -files $files
    e2e::expect 1 [e2e::startup command quarne.prm]
    e2e::wait_until {string match "Quarne - quarne.prm*" [wm title .]}
    set colours [e2e::send {lsort -unique [lmap i [.f.c find all] {
        if {[.f.c type $i] ne "line"} continue
        .f.c itemcget $i -fill }]}]
    e2e::expect 1 [expr {"DarkOrange1" in $colours && "DeepSkyBlue" in $colours}] \
        "magnetic and gravity profiles drawn: $colours"
}

e2e::finish
