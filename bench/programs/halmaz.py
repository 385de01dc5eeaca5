# Sets: a sieve by set difference, a set built by union, and membership in a
# set variable and in a character-set constant while scanning a text. The
# sets change in place, as a Python programmer would write P<-P-[J] and
# Q<-Q+[I].
sor = input()
print(sor)
r = int(sor)
t = "A kis 3 macska 12 egeret fogott ki a 7 hordo mellett, majd 45 percig aludt az ablakban."
mgh = {"a", "e", "i", "o", "u"}
szamjegy = set("0123456789")
d = 0
for k in range(1, r + 1):
    p = set(range(2, 251))
    for i in range(2, 16):
        if i in p:
            j = i * i
            while j <= 250:
                p.discard(j)
                j = j + i
    q = set()
    for i in range(2, 251):
        if i in p:
            q.add(i % 64)
    for i in range(0, 64):
        if i in q:
            d = (d + i) % 1000000
    for i in range(1, len(t) + 1):
        c = t[i - 1]
        if c in mgh:
            d = d + 1
        elif c in szamjegy:
            d = d + 2
print(d)
