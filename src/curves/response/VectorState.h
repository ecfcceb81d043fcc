#pragma once

namespace marlo {

// Qt's raster painting runs AVX code and may return with the upper halves of
// the vector registers dirty. Until something clears them, every SSE-encoded
// instruction afterwards (ours and libm's log10) pays a transition penalty:
// a 4096-point curve then takes 20 times longer. Call this at the entry of
// each per-point batch; it costs a few cycles.
inline void ClearUpperVectorState()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        asm volatile("vzeroupper" ::: "memory");
#endif
}

} // namespace marlo

// Per-point loops get an AVX2 clone, picked at run time, whose own arithmetic
// is VEX-encoded; other machines run the plain version.
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define MARLO_AVX2_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define MARLO_AVX2_CLONES
#endif
