// The blending station window.
