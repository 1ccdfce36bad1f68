-- Income tax on profit sharing.
CREATE TABLE irp (
  irpmac  DATE NOT NULL,
  irpfxa  INTEGER NOT NULL,
  irpvin  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  irpval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  irpper  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  irpded  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_irp PRIMARY KEY (irpmac, irpfxa)
);
