1
a
 
2
a
 
k
