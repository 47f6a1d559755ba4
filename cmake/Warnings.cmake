# Warnings for every target of the project.
add_compile_options(-Wall -Wextra)
# The vector helpers of core/Simd.h are always inlined, so the note on how a
# 32-byte vector would be passed without AVX does not apply.
add_compile_options(-Wno-psabi)
if(TONALUX_WERROR)
  add_compile_options(-Werror)
endif()
