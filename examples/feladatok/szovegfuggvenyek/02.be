Nagy Bence:92
