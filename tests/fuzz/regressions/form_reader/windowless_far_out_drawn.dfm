object Host: Tcustom
  Left = -2147483648
  object Shape1: TShape
    Left =  2147483647
    Height = 2147483647
  end
  object Label0: TLabel
    Left = -2147483648
    Width = -2147483648
    Caption = 'x'
  end
end
