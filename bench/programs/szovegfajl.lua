-- A text file of N lines written, then read back line by line.
local sor = io.read("l")
print(sor)
local n = math.tointeger(tonumber(sor))
local f = assert(io.open("bench_sorok.txt", "wb"))
for i = 1, n do
  f:write("sor ", i, " ", i * 3, "\r\n")
end
f:close()
local d, h = 0, 0
f = assert(io.open("bench_sorok.txt", "rb"))
for s in f:lines("l") do
  d = d + 1
  if s:sub(-1) == "\r" then s = s:sub(1, -2) end
  h = (h + #s) % 1000000
end
f:close()
print(d .. " " .. h)
