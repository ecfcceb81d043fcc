// The editors library needs one source file until the first editor lands.
