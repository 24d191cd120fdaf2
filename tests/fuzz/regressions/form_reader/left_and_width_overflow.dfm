object Host: Tcustom
  Left = 2147483000
  Width = 2147483647
end
