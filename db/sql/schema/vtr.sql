-- Transport vouchers.
CREATE TABLE vtr (
  vtremp  INTEGER NOT NULL,
  vtrcod  INTEGER NOT NULL,
  vtretr  INTEGER NOT NULL,
  vtrlin  INTEGER NOT NULL,
  vtrmac  DATE NOT NULL,
  vtrqdv  INTEGER DEFAULT 0 NOT NULL,
  vtrnet  VARCHAR(40),
  vtriti  VARCHAR(60),
  vtrqtd  INTEGER DEFAULT 0 NOT NULL,
  vtruni  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  vtrtot  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  vtrcta  VARCHAR(30),
  -- Days counted, of vacation, of leave and of absence by the automatic count of the voucher control.
  qtddia  NUMERIC(18,4) DEFAULT 0,
  qtdfer  NUMERIC(18,4) DEFAULT 0,
  qtdafa  NUMERIC(18,4) DEFAULT 0,
  qtdfta  NUMERIC(18,4) DEFAULT 0,
  -- The worker's name, and his condition when the row was inserted.
  vtrnom  VARCHAR(50),
  vtrcon  INTEGER DEFAULT 0,
  vtrtat  SMALLINT DEFAULT 0,
  CONSTRAINT pk_vtr PRIMARY KEY (vtremp, vtrcod, vtrmac, vtretr, vtrlin)
);
