// The debugger's four entry points. Each is a call followed by a one-byte
// breakpoint (int3) at which the debugger takes the thread back; none
// returns, and past a breakpoint the code simply runs on.
//
// The debugger enters with rsp 16-byte aligned (as at a call site; there
// is no return address) and below the red zone of whatever it interrupted.
// What each call returns is in rax at its breakpoint.
        .section .note.GNU-stack,"",@progbits
        .text

        .globl "$BAS_DBGINIT"
        .type "$BAS_DBGINIT", @function
"$BAS_DBGINIT":
        call "$PdDbgGetMmfNameAdr"      // rax: address of MmfName
        int3
        call "$PdDbgInit"               // rax: set-up's result code
        int3
        .size "$BAS_DBGINIT", . - "$BAS_DBGINIT"

        .globl "$BAS_DBGVALUECALC"
        .type "$BAS_DBGVALUECALC", @function
"$BAS_DBGVALUECALC":
        call "$PdDbgValueCalc"
        int3
        .size "$BAS_DBGVALUECALC", . - "$BAS_DBGVALUECALC"

        // The flag arrives in the result register.
        .globl "$BAS_DBGREDRAW"
        .type "$BAS_DBGREDRAW", @function
"$BAS_DBGREDRAW":
        movl %eax, %edi
        call "$PdDbgRedraw"
        int3
        .size "$BAS_DBGREDRAW", . - "$BAS_DBGREDRAW"

        .globl "$BAS_DBGEND"
        .type "$BAS_DBGEND", @function
"$BAS_DBGEND":
        movl $1, %edi
        call "$PdDbgEnd"
        int3
        .size "$BAS_DBGEND", . - "$BAS_DBGEND"
