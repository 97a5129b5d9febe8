// The main program frame: $PbBMAIN runs the compiled main program and
// receives END; $PbBAS_END is the END landing point.
//
// END may be executed at any depth (inside GOSUB routines, inside the
// runtime call that carries it out). The landing point therefore needs
// nothing from the frames above $PbBMAIN: it restores the stack and frame
// position recorded on entry, so every frame above is abandoned, never
// resumed, and $PbBMAIN returns to its caller as an ordinary return.

        .section .note.GNU-stack,"",@progbits
        .intel_syntax noprefix

// Offsets in $Pvbasdata (checked against the C++ layout in main_frame.cpp).
        .set BASDATA_pMainFrame, 136
        .set BASDATA_pfnBasEnd, 144

        .bss
        .balign 8
        .globl "$EXIT_ESP"
        .type "$EXIT_ESP", @object
        .size "$EXIT_ESP", 8
"$EXIT_ESP":
        .skip 8
        .globl "$EXIT_EBP"
        .type "$EXIT_EBP", @object
        .size "$EXIT_EBP", 8
"$EXIT_EBP":
        .skip 8

        .text

// void $PbBMAIN(void)
        .globl "$PbBMAIN"
        .type "$PbBMAIN", @function
"$PbBMAIN":
        .cfi_startproc
        // 1. The caller's preserved values.
        push rbp
        push rbx
        push r12
        push r13
        push r14
        push r15
        sub rsp, 8                       // keep calls 16-byte aligned
        // 2. Where the landing point returns from.
        mov qword ptr ["$EXIT_ESP"], rsp
        mov qword ptr ["$EXIT_EBP"], rbp
        // 3. Publish the frame and the END landing address.
        call "$PbGetBasdataAdr"
        mov qword ptr [rax + BASDATA_pMainFrame], rbp
        lea rcx, ["$PbBAS_END"]
        mov qword ptr [rax + BASDATA_pfnBasEnd], rcx
        // 4. The seven service groups, in this order.
        call "$PxKeyInit"
        call "$PxLptInit"
        call "$PxGrpInit"
        call "$PxComInit"
        call "$PxTxtInit"
        call "$PxScrInit"
        call "$PxCalInit"
        // 5. Fill the global array headers.
        lea rdi, ["$PvGARY"]
        call "$PbWalkGlobalArrays"
        // 6. The main program; a return runs straight into the landing.
        call "$BAS_MAIN"

// The END landing point. Not a routine: reached by falling through from
// $BAS_MAIN's return or by a transfer from the runtime's END.
        .globl "$PbBAS_END"
"$PbBAS_END":
        and rsp, -16                     // arrival may be by call or jump
        call "$PbBasEnd"                 // 7.
        mov rsp, qword ptr ["$EXIT_ESP"] // 8. abandon every frame above
        mov rbp, qword ptr ["$EXIT_EBP"]
        add rsp, 8                       // 9.
        pop r15
        pop r14
        pop r13
        pop r12
        pop rbx
        pop rbp
        ret
        .cfi_endproc
        .size "$PbBMAIN", . - "$PbBMAIN"

// void $PbWalkGlobalArrays(const void* list)
// The walk of the global array list: a zero first word puts the records
// 4 bytes on. Each packed 10-byte record {b0, b1, target, value} fills the
// header at target with b0, b1, target + 10, value; a zero target ends.
        .globl "$PbWalkGlobalArrays"
        .type "$PbWalkGlobalArrays", @function
"$PbWalkGlobalArrays":
        .cfi_startproc
        cmp dword ptr [rdi], 0
        jne 1f
        add rdi, 4
1:      mov edx, dword ptr [rdi + 2]     // target (a 32-bit address)
        test edx, edx
        jz 2f
        mov al, byte ptr [rdi]
        mov byte ptr [rdx], al
        mov al, byte ptr [rdi + 1]
        mov byte ptr [rdx + 1], al
        mov eax, dword ptr [rdi + 6]
        mov dword ptr [rdx + 6], eax
        lea eax, [rdx + 10]
        mov dword ptr [rdx + 2], eax
        add rdi, 10
        jmp 1b
2:      ret
        .cfi_endproc
        .size "$PbWalkGlobalArrays", . - "$PbWalkGlobalArrays"
