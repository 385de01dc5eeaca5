3
Kiss Anna
87
Nagy Bence
92
Tóth Csilla
78
