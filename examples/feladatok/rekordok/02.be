2
Kovács Dóra
55
Szabó Ede
60
