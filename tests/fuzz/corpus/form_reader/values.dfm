object Host: Tcustom
  Caption = 'It''s'#13#10'two lines'#233
  Tag = -2147483648
  BorderStyle = bsNone
  object Panel1: TPanel
    Align = alTop
    BevelOuter = bvNone
    Font.Style = [fsBold, fsItalic]
    object Shape1: TShape
      Shape = stCircle
      Pen.Width = 3
      Brush.Color = $00FF8080
      OnMouseDown = Shape1MouseDown
    end
    object Label1: TLabel
      Caption = '&Dec'
      AutoSize = False
      OnClick = Label1Click
    end
  end
  object Timer1: TTimer
    Interval = 25
    Enabled = False
    OnTimer = Timer1Timer
  end
  object Edit1: TumValidEdit
    ValidChars = '01'
    MaxLength = 8
    PasswordChar = '*'
  end
end
