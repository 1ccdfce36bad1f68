-- Third-party entity codes by FPAS.
CREATE TABLE cte (
  ctecfp  VARCHAR(3) NOT NULL,
  ctecod  VARCHAR(4) NOT NULL,
  ctenom  VARCHAR(100),
  ctepte  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_cte PRIMARY KEY (ctecfp, ctecod)
);
