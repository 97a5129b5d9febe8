// int CallWithPreservedCheck(void (*f)(void))
// Loads known values into every register the caller must find unchanged,
// calls f, and returns 1 when all of them and the stack pointer are as
// they were, else 0.
        .section .note.GNU-stack,"",@progbits
        .intel_syntax noprefix
        .text
        .globl CallWithPreservedCheck
        .type CallWithPreservedCheck, @function
CallWithPreservedCheck:
        push rbp
        push rbx
        push r12
        push r13
        push r14
        push r15
        sub rsp, 24
        mov qword ptr [rsp], rsp          // the stack pointer before the call
        mov rax, rdi
        movabs rbx, 0x1111111111111111
        movabs r12, 0x2222222222222222
        movabs r13, 0x3333333333333333
        movabs r14, 0x4444444444444444
        movabs r15, 0x5555555555555555
        movabs rbp, 0x6666666666666666
        call rax
        xor eax, eax
        cmp qword ptr [rsp], rsp
        jne 1f
        movabs rcx, 0x1111111111111111
        cmp rbx, rcx
        jne 1f
        movabs rcx, 0x2222222222222222
        cmp r12, rcx
        jne 1f
        movabs rcx, 0x3333333333333333
        cmp r13, rcx
        jne 1f
        movabs rcx, 0x4444444444444444
        cmp r14, rcx
        jne 1f
        movabs rcx, 0x5555555555555555
        cmp r15, rcx
        jne 1f
        movabs rcx, 0x6666666666666666
        cmp rbp, rcx
        jne 1f
        mov eax, 1
1:      add rsp, 24
        pop r15
        pop r14
        pop r13
        pop r12
        pop rbx
        pop rbp
        ret
        .size CallWithPreservedCheck, . - CallWithPreservedCheck
