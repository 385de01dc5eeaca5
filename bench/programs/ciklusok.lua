-- Nested integer loops: the sum of I*J over I, J in 1..N modulo 1000000007.
local sor = io.read("l")
print(sor)
local n = math.tointeger(tonumber(sor))
local s = 0
for i = 1, n do
  for j = 1, n do
    s = (s + i * j) % 1000000007
  end
end
print(s)
