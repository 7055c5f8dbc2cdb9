#pragma once
// Applies a macro to every argument; used to declare field lists without repeating names.

#define VM_PARENS ()
#define VM_EXPAND(...) VM_EXPAND4(VM_EXPAND4(VM_EXPAND4(VM_EXPAND4(__VA_ARGS__))))
#define VM_EXPAND4(...) VM_EXPAND3(VM_EXPAND3(VM_EXPAND3(VM_EXPAND3(__VA_ARGS__))))
#define VM_EXPAND3(...) VM_EXPAND2(VM_EXPAND2(VM_EXPAND2(VM_EXPAND2(__VA_ARGS__))))
#define VM_EXPAND2(...) VM_EXPAND1(VM_EXPAND1(VM_EXPAND1(VM_EXPAND1(__VA_ARGS__))))
#define VM_EXPAND1(...) __VA_ARGS__

#define VM_FOR_EACH(macro, ctx, ...) __VA_OPT__(VM_EXPAND(VM_FOR_EACH_HELPER(macro, ctx, __VA_ARGS__)))
#define VM_FOR_EACH_HELPER(macro, ctx, a1, ...) \
  macro(ctx, a1) __VA_OPT__(VM_FOR_EACH_AGAIN VM_PARENS(macro, ctx, __VA_ARGS__))
#define VM_FOR_EACH_AGAIN() VM_FOR_EACH_HELPER
