-- Recursive Fibonacci through an own function, R calls of depth 15..20.
local function fib(k)
  local r
  if k < 3 then
    r = 1
  else
    r = fib(k - 1) + fib(k - 2)
  end
  return r
end

local sor = io.read("l")
print(sor)
local rr = math.tointeger(tonumber(sor))
local s = 0
local n = 0
for k = 1, rr do
  n = fib(15 + k % 6)
  s = s + n
end
print(n .. " " .. s)
