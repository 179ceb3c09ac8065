// The two scales are written by the codec work.
