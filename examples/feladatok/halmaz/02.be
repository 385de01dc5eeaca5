the quick brown fox jumps over a lazy dog
