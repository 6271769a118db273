#!/usr/bin/env bash
# Holds the header and both libraries against interface.txt: the exports that hosts were built for, each with the bytes
# of its arguments. Run from the project's root, with both presets built.
set -uo pipefail
export LC_ALL=C
dll=build/windows/QUENDO32.dll
so=build/linux/QUENDO32.so
passed=0 failed=0

# expect WHAT LINES COMMAND: the command prints these lines, in any order.
expect() {
  if diff <(sort <<<"$2") <("$3" | sort -u); then ((++passed)); else echo "^ $1" && ((++failed)); fi
}

declared_exports() { grep @ build/windows/exports.def; }  # the build reads them out of the header
linux_exports() { nm -D --defined-only --just-symbols $so; }
dll_exports() { i686-w64-mingw32-objdump -p $dll | sed -n '/^\[Ordinal\/Name Pointer\]/,/^$/s/.*\[ *[0-9]*\] //p'; }
dll_imports() { i686-w64-mingw32-objdump -p $dll | sed -n 's/.*DLL Name: //p' | tr '[:upper:]' '[:lower:]'; }

# What each export really takes off the stack when it returns.
dll_argument_sizes() {
  for name in $(dll_exports); do
    symbol=$(i686-w64-mingw32-nm --just-symbols $dll | grep -x "_$name@[0-9]*")
    bytes=$(i686-w64-mingw32-objdump --disassemble="$symbol" $dll | grep -m1 -oP '\tret *\$?\K.*')
    echo "$name@$((${bytes:-0}))"
  done
}

writable_globals() {
  find build/linux/CMakeFiles/quendo32_core.dir build/linux/platform -name '*.o' -exec objdump -tC {} + |
    grep -P ' O \.t?(data|bss)(?!\.rel\.ro)' | grep -v 'DW\.ref\.' | awk '{ print $NF }'
}

sizes=$(<tests/hosts/interface.txt)
names=$(cut -d@ -f1 <<<"$sizes")
expect "the header's declarations" "$sizes" declared_exports
expect "the DLL's argument sizes" "$sizes" dll_argument_sizes
expect "the DLL's exports" "$names" dll_exports
expect "the Linux library's exports" "$names" linux_exports
expect "the DLL's imports" "$(printf '%s\n' {gdi32,kernel32,msvcrt,oleaut32,user32}.dll winspool.drv)" dll_imports
expect "writable globals" quendo::gInstance writable_globals

echo "interface: $passed passed, $failed failed"
((failed == 0))
