# console.tcl: interactive console (being built).
