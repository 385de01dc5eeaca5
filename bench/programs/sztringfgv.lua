-- The string functions STR, VAL, COPY and LENGTH in a loop.
local sor = io.read("l")
print(sor)
local r = math.tointeger(tonumber(sor))
local s = 0
for k = 1, r do
  local t = tostring(k * 37)
  local u = t:sub(2, 4)
  if #u > 0 then
    s = (s + math.tointeger(tonumber(u))) % 1000000
  end
  u = (t .. t):sub(#t, #t + 1)
  s = (s + math.tointeger(tonumber(u)) + #t) % 1000000
end
print(s)
