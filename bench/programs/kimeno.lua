-- Procedures with output parameters called in a loop (their results come
-- back as several values).
local function oszt(x, y)
  return x // y, x % y
end

local function minmax(x, y)
  if x < y then return x, y end
  return y, x
end

local sor = io.read("l")
print(sor)
local r = math.tointeger(tonumber(sor))
local s = 0
for k = 1, r do
  local h, m = oszt(k, 7)
  s = (s + h * m) % 1000000
  local a, b = minmax(k % 13, k % 17)
  s = (s + b - a) % 1000000
end
print(s)
